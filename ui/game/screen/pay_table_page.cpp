/*
 * Paints the full pay table page by hand: a yellow sheet, a names panel, the pay columns and the
 * bet below them. The constructor fits the category names once into rows_, and the setters store
 * figures or colours and request a repaint. paintEvent() then combines both, placing rows by the
 * game's parameters. Only the strip near the bottom is a child widget.
 */
#include "ui/game/screen/pay_table_page.h"

#include "resources/builtin_fonts.h"
#include "ui/game/screen/category_captions.h"
#include "ui/game/screen/screen_colours.h"
#include "ui/toolkit/paint_box_widget.h"

#include <QPainter>

#include <array>

namespace vexley {

namespace {

constexpr int kBackgroundLeft = 50;
constexpr int kBackgroundTop = 6;
constexpr int kBackgroundWidth = 701;
constexpr int kPanelTop = 9;
constexpr int kNamesLeft = 54;
constexpr int kNamesWidth = 237;
// Neighbouring panels leave 2 pixels between them, where the yellow sheet shows through as grid
// lines: the names end at 54 + 237 = 291 and the first column starts at 293, ends at 366, and the
// next starts at 368.
constexpr std::array<int, kPayPageColumns> kColumnLeft{293, 368, 444, 520, 596};
constexpr std::array<int, kPayPageColumns> kColumnWidth{73, 74, 74, 74, 152};
constexpr int kBetLeft = 377;
constexpr int kBetWidth = 119;
constexpr int kBetHeight = 24;
const QRect kStrip(18, 533, 757, 28);

} // namespace

PayTablePage::PayTablePage(const GameParameters& parameters, QWidget* parent)
    : QWidget(parent), parameters_(parameters), background_(screen_colours::designedBackground()),
      strip_(new PaintBoxWidget(Qt::black, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    nameStyle_.font = gameFont(GameFace::ArialBlack, 19);
    nameStyle_.face = screen_colours::kPayYellow;
    nameStyle_.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    figureStyle_.font = gameFont(GameFace::Arial, 19, true);
    figureStyle_.face = screen_colours::kPayYellow;
    figureStyle_.alignment = Qt::AlignCenter;
    betStyle_.font = gameFont(GameFace::ArialBlack, 19);
    betStyle_.face = screen_colours::designedCaptionFace();
    betStyle_.alignment = Qt::AlignCenter;
    strip_->setGeometry(kStrip);
    strip_->box().resize(kStrip.size());
    figures_ = PayPageFigures{};
    const GameRules& rules = parameters.rules();
    // Rows run from the highest category down to 1; category 0 gets no row. With 10 categories the
    // top row is 9 and the last is 1.
    for (int category = rules.categoryCount() - 1; category >= 1; --category) {
        // The 227 pixels allowed here must match the width of nameRect in paintEvent(). Each row
        // keeps its own font, since fitting may choose a different one.
        const FittedCaption name = payPageName(rules, category, nameStyle_.font, kNamesWidth - 10);
        rows_.push_back({category, name.lines.value(0), name.font});
    }
}

void PayTablePage::setFigures(const PayPageFigures& figures) {
    figures_ = figures;
    update();
}

void PayTablePage::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

// Recolours only the BET caption and its number; names and figures stay yellow.
void PayTablePage::setCaptionColours(const QColor& face, const QColor& shadow) {
    betStyle_.face = face;
    betStyle_.shadow = shadow;
    update();
}

// Centres the block of rows in the panel. For example, a height of 400 with 9 rows spaced 40
// leaves a margin of 20, so row 2 starts at 9 + 20 + 80 = 109.
int PayTablePage::rowTop(int row) const {
    const int spacing = parameters_.payRowSpacing;
    const int margin = (parameters_.payPanelHeight - spacing * static_cast<int>(rows_.size())) / 2;
    return kPanelTop + margin + row * spacing;
}

// Columns count from 1, as redColumn does, while the arrays count from 0.
QRect PayTablePage::columnRect(int column) const {
    const auto i = static_cast<std::size_t>(column - 1);
    return QRect(kColumnLeft[i], kPanelTop, kColumnWidth[i], parameters_.payPanelHeight);
}

void PayTablePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.fillRect(
        QRect(kBackgroundLeft, kBackgroundTop, kBackgroundWidth, parameters_.payBackgroundHeight),
        screen_colours::kPayYellow);
    const QRect names(kNamesLeft, kPanelTop, kNamesWidth, parameters_.payPanelHeight);
    painter.fillRect(names, screen_colours::kNamesPanel);
    for (int column = 1; column <= kPayPageColumns; ++column) {
        // A redColumn outside 1 to kPayPageColumns leaves all columns black.
        painter.fillRect(columnRect(column),
                         column == figures_.redColumn ? QColor(Qt::red) : QColor(Qt::black));
    }

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const int top = rowTop(static_cast<int>(i));
        const QRect nameRect(names.left() + 6, top, names.width() - 10, parameters_.payRowSpacing);
        // The name followed by dotted leaders up to the panel's right edge.
        const QFontMetrics nameMetrics(row.font);
        const int dotWidth = nameMetrics.horizontalAdvance(QLatin1Char('.'));
        QString text = row.name;
        // What remains after the name and one space is filled with whole dots: 77 pixels left and
        // a dot of 7 give 11. A name that leaves no more than one dot's width gets no leaders.
        const int room = nameRect.width() - nameMetrics.horizontalAdvance(text + QLatin1Char(' '));
        if (room > dotWidth) {
            text += QLatin1Char(' ') + QString(room / dotWidth, QLatin1Char('.'));
        }
        CaptionStyle style = nameStyle_;
        style.font = row.font;
        drawShadowText(painter, nameRect, style, text);
        const auto category = static_cast<std::size_t>(row.category);
        for (int column = 1; column <= kPayPageColumns; ++column) {
            const QRect cell(kColumnLeft[static_cast<std::size_t>(column - 1)], top,
                             kColumnWidth[static_cast<std::size_t>(column - 1)],
                             parameters_.payRowSpacing);
            // Figures are looked up by category, not by row number, because the rows run in
            // reverse order.
            const auto value = figures_.columns[static_cast<std::size_t>(column - 1)][category];
            drawShadowText(painter, cell, figureStyle_, QString::number(value));
        }
    }
    // Drawn last, on the page itself, at heights that come from the game's parameters.
    drawShadowText(painter, QRect(kBetLeft, parameters_.payBetCaptionY, kBetWidth, kBetHeight),
                   betStyle_, QStringLiteral("BET"));
    drawShadowText(painter, QRect(kBetLeft, parameters_.payCoinsY, kBetWidth, kBetHeight),
                   betStyle_, QString::number(figures_.coins));
}

} // namespace vexley
