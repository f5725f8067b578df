/*
 * Lays out and paints one column of pay categories with their captions and figures. The
 * constructor settles the rows once from the rules: which categories, at what height, in which
 * font. After that the setters store pictures, skin, colour and figures and ask for a repaint, and
 * paintEvent draws from that state. The figure rectangles are computed from the same rows for
 * painting and for outside callers, so the two agree.
 */
#include "ui/game/screen/side_panel.h"

#include "resources/builtin_fonts.h"
#include "session/number_format.h"
#include "ui/game/screen/category_captions.h"
#include "ui/game/screen/screen_colours.h"

#include <QPainter>

namespace vexley {

namespace {

constexpr int kFrameLeft = 8;
constexpr int kFrameWidth = 113;
constexpr int kFrameHeight = 53;
// A frame of a panel with seven rows.
constexpr int kCompactFrameHeight = 47;
// Inside a frame: the caption box above, the figures box below (its top
// this far above the frame's bottom).
const QRect kCaptionBox(4, 4, 105, 18);
const QRect kCompactCaptionBox(4, 3, 105, 17);
// Measured up from the frame's bottom, so the figures keep their distance from it in both frame
// heights.
constexpr int kFiguresFromBottom = 23;
constexpr int kFiguresHeight = 18;
constexpr int kGoldLeft = 4;
constexpr int kGoldWidth = 52;
constexpr int kSilverLeft = 57;
constexpr int kSilverWidth = 51;
constexpr int kWideWidth = 104;

const QPoint kPaysAt(25, 19);
constexpr int kOvalTop = 60;
constexpr int kOvalWidth = 26;
constexpr int kOvalHeight = 20;
constexpr int kSingleOvalLeft = 52;
constexpr int kHighOvalLeft = 22;
constexpr int kLowOvalLeft = 83;

// The rows start under the ovals; frames of six or seven rows share the
// height down to this bottom.
constexpr int kFirstRowTop = 85;
constexpr int kRowsBottom = 459;

// The row tops of a panel of `count` rows: the designed places for four
// and five rows, evenly spread for more.
std::vector<int> rowTops(std::size_t count) {
    // Four tops come back even for fewer rows; the constructor reads just as many as it has
    // categories.
    if (count <= 4) {
        return {85, 175, 266, 359};
    }
    if (count == 5) {
        return {85, 162, 239, 317, 393};
    }
    // Six rows give 374 / 6 = 62, so the tops run 85, 147 and so on to 395, and the last frame
    // ends at 448. Seven give 53, less than a full frame plus a gap, hence the lower frame: 47
    // leaves 6 pixels between rows. Rounding down keeps the last row above the bottom.
    const int pitch = (kRowsBottom - kFirstRowTop) / static_cast<int>(count);
    std::vector<int> tops;
    for (std::size_t i = 0; i < count; ++i) {
        tops.push_back(kFirstRowTop + static_cast<int>(i) * pitch);
    }
    return tops;
}

} // namespace

// Category 0 is left out, and an odd one goes to the left. With 10 categories, 9 are listed: the
// left side gets (9 + 1) / 2 = 5 of them, 9 down to 5, and the right side 4 down to 1.
std::vector<int> SidePanel::categoriesOn(Side side, const GameRules& rules) {
    const int paying = rules.categoryCount() - 1;
    const int left = (paying + 1) / 2;
    std::vector<int> categories;
    const int top = side == Side::Left ? paying : paying - left;
    const int bottom = side == Side::Left ? paying - left + 1 : 1;
    for (int c = top; c >= bottom; --c) {
        categories.push_back(c);
    }
    return categories;
}

SidePanel::SidePanel(Side side, const GameRules& rules, QWidget* parent)
    : QWidget(parent), side_(side), background_(screen_colours::designedBackground()) {
    resize(kWidth, kHeight);
    // Qt then does not clear the widget before painting, so paintEvent must cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    captionStyle_.font = gameFont(GameFace::Arial, 11, true);
    captionStyle_.alignment = Qt::AlignCenter;
    // The rules are read here and not kept; another game needs a new panel.
    const std::vector<int> categories = categoriesOn(side, rules);
    const std::vector<int> tops = rowTops(categories.size());
    frameHeight_ = categories.size() > 6 ? kCompactFrameHeight : kFrameHeight;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        // The width passed is 105 - 4 = 101, which leaves a small margin for the text. A missing
        // second line comes back from value(1) as an empty string, and paintEvent takes that as a
        // one-line caption.
        const FittedCaption caption =
            panelCaption(rules, categories[i], captionStyle_.font, kCaptionBox.width() - 4);
        rows_.push_back(
            {categories[i], tops[i], caption.lines.value(0), caption.lines.value(1), caption.font});
    }
    figureFont_ = gameFont(GameFace::Arial, 15, true);
    ovalFont_ = gameFont(GameFace::Arial, 12, true);
}

void SidePanel::setPictures(const QImage& pays, const QImage& border) {
    pays_ = pays;
    border_ = border;
    update();
}

void SidePanel::setSkin(const std::optional<QImage>& skin) {
    // The size check matters: paintEvent steps by the skin's width and height, and a step of zero
    // would never end its loops.
    if (skin && skin->width() > 0 && skin->height() > 0) {
        skin_ = skin;
    } else {
        skin_.reset();
    }
    update();
}

void SidePanel::setBackground(const QColor& colour) {
    background_ = colour;
    // Under a skin the colour is kept but not seen, so no repaint is needed until setSkin removes
    // the skin.
    if (!skin_) {
        update();
    }
}

void SidePanel::setFigures(const PayPanelFigures& figures) {
    figures_ = figures;
    // Zero levels means there is nothing to show: the frames and captions stay, without ovals or
    // figures.
    figuresShown_ = figures.levels > 0;
    update();
}

void SidePanel::hideFigures() {
    figuresShown_ = false;
    update();
}

void SidePanel::setOrBetterShadow(const QString& text) {
    orBetterShadow_ = text;
    update();
}

// The pointer leads into rows_, which does not change after construction. It is null for a
// category of the other panel, and the rectangle methods turn that into an empty rectangle.
const SidePanel::Row* SidePanel::rowOf(int category) const {
    for (const Row& row : rows_) {
        if (row.category == category) {
            return &row;
        }
    }
    return nullptr;
}

// For a row at 85 with the full frame, x is 8 + 4 = 12 and y is 85 + 53 - 23 = 115. The width of
// 104 equals gold 52, a gap of 1 and silver 51, so one wide box covers the same span as the pair.
QRect SidePanel::wideFigureRect(int category) const {
    const Row* row = rowOf(category);
    return row ? QRect(kFrameLeft + kGoldLeft, row->top + frameHeight_ - kFiguresFromBottom,
                       kWideWidth, kFiguresHeight)
               : QRect();
}

QRect SidePanel::goldFigureRect(int category) const {
    const Row* row = rowOf(category);
    return row ? QRect(kFrameLeft + kGoldLeft, row->top + frameHeight_ - kFiguresFromBottom,
                       kGoldWidth, kFiguresHeight)
               : QRect();
}

QRect SidePanel::silverFigureRect(int category) const {
    const Row* row = rowOf(category);
    return row ? QRect(kFrameLeft + kSilverLeft, row->top + frameHeight_ - kFiguresFromBottom,
                       kSilverWidth, kFiguresHeight)
               : QRect();
}

void SidePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (skin_) {
        // Black shows through where a skin has transparent pixels. The tiles start at the top
        // left, and those at the right and bottom edges are cut off by the panel.
        painter.fillRect(rect(), Qt::black);
        for (int y = 0; y < height(); y += skin_->height()) {
            for (int x = 0; x < width(); x += skin_->width()) {
                painter.drawImage(x, y, *skin_);
            }
        }
    } else {
        painter.fillRect(rect(), background_);
    }
    painter.drawImage(kPaysAt, pays_);

    // Column ovals: one for a single bet level, else the high and the low.
    auto drawOval = [&](int left, const QColor& fill, std::int32_t number) {
        const QRect at(left, kOvalTop, kOvalWidth, kOvalHeight);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(screen_colours::kOvalPen, 2));
        painter.setBrush(fill);
        // The pen is 2 wide and centred on the outline, so pulling the ellipse in by 1 keeps the
        // rim inside the rectangle.
        painter.drawEllipse(QRectF(at).adjusted(1, 1, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(ovalFont_);
        painter.setPen(Qt::black);
        painter.drawText(at, Qt::AlignCenter, QString::number(number));
    };
    if (figuresShown_) {
        if (figures_.levels == 1) {
            drawOval(kSingleOvalLeft, screen_colours::kOvalGold, figures_.high);
        } else {
            drawOval(kHighOvalLeft, screen_colours::kOvalGold, figures_.high);
            drawOval(kLowOvalLeft, screen_colours::kSilver, figures_.low);
        }
    }

    const bool compact = frameHeight_ < kFrameHeight;
    for (const Row& row : rows_) {
        const QPoint frame(kFrameLeft, row.top);
        if (compact) {
            // The border picture is squeezed to the lower frame here; in the other case it is
            // drawn at its own size.
            painter.drawImage(QRect(frame, QSize(kFrameWidth, frameHeight_)), border_);
        } else {
            painter.drawImage(frame, border_);
        }
        const QRect caption = (compact ? kCompactCaptionBox : kCaptionBox).translated(frame);
        CaptionStyle style = captionStyle_;
        style.font = row.font;
        if (row.line2.isEmpty()) {
            drawShadowText(painter, caption, style, row.line1);
        } else {
            // The two strips are 12 high and start 11 apart, so they share one pixel row. They
            // reach past the caption box, 3 pixels above it, but still start inside the frame.
            const QRect top(caption.left(), caption.top() - 3, caption.width(), 12);
            const QRect bottom(caption.left(), caption.top() + 8, caption.width(), 12);
            drawShadowText(painter, top, style, row.line1);
            // The special shadow text goes to second lines alone; a one-line caption never uses
            // it.
            drawShadowText(painter, bottom, style, row.line2, orBetterShadow_);
        }
        if (!figuresShown_) {
            continue;
        }
        // The figures are indexed by category number, not by row, so both arrays must reach the
        // highest category on the panel.
        const auto c = static_cast<std::size_t>(row.category);
        painter.setFont(figureFont_);
        if (figures_.levels == 1) {
            const QRect wide = wideFigureRect(row.category);
            painter.fillRect(wide, screen_colours::kGold);
            painter.setPen(Qt::black);
            painter.drawText(wide, Qt::AlignCenter, formatCount(figures_.highFigures[c]));
        } else {
            const QRect gold = goldFigureRect(row.category);
            const QRect silver = silverFigureRect(row.category);
            painter.fillRect(gold, screen_colours::kGold);
            painter.fillRect(silver, screen_colours::kSilver);
            painter.setPen(Qt::black);
            painter.drawText(gold, Qt::AlignCenter, formatCount(figures_.highFigures[c]));
            painter.drawText(silver, Qt::AlignCenter, formatCount(figures_.lowFigures[c]));
        }
    }
}

} // namespace vexley
