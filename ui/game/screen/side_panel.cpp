#include "ui/game/screen/side_panel.h"

#include "resources/builtin_fonts.h"
#include "session/number_format.h"
#include "ui/game/screen/screen_colours.h"

#include <QPainter>

namespace vexley {

namespace {

constexpr int kFrameLeft = 8;
constexpr int kFrameWidth = 113;
constexpr int kFrameHeight = 53;
// Inside a frame: the caption box above, the figures box below.
const QRect kCaptionBox(4, 4, 105, 18);
constexpr int kFiguresTop = 30;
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

} // namespace

SidePanel::SidePanel(Side side, QWidget* parent)
    : QWidget(parent), side_(side), background_(screen_colours::designedBackground()) {
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (side == Side::Left) {
        rows_ = {{9, 85, QStringLiteral("Royal Flush"), {}},
                 {8, 162, QStringLiteral("Straight Flush"), {}},
                 {7, 239, QStringLiteral("4 of a Kind"), {}},
                 {6, 317, QStringLiteral("Full House"), {}},
                 {5, 393, QStringLiteral("Flush"), {}}};
    } else {
        rows_ = {{4, 85, QStringLiteral("Straight"), {}},
                 {3, 175, QStringLiteral("3 of a Kind"), {}},
                 {2, 266, QStringLiteral("Two Pair"), {}},
                 {1, 359, QStringLiteral("Pair of Jacks"), QStringLiteral("or better")}};
    }
    captionStyle_.font = gameFont(GameFace::Arial, 11, true);
    captionStyle_.alignment = Qt::AlignCenter;
    figureFont_ = gameFont(GameFace::Arial, 15, true);
    ovalFont_ = gameFont(GameFace::Arial, 12, true);
}

void SidePanel::setPictures(const QImage& pays, const QImage& border) {
    pays_ = pays;
    border_ = border;
    update();
}

void SidePanel::setSkin(const std::optional<QImage>& skin) {
    if (skin && skin->width() > 0 && skin->height() > 0) {
        skin_ = skin;
    } else {
        skin_.reset();
    }
    update();
}

void SidePanel::setBackground(const QColor& colour) {
    background_ = colour;
    if (!skin_) {
        update();
    }
}

void SidePanel::setFigures(const PayPanelFigures& figures) {
    figures_ = figures;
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

const SidePanel::Row* SidePanel::rowOf(int category) const {
    for (const Row& row : rows_) {
        if (row.category == category) {
            return &row;
        }
    }
    return nullptr;
}

QRect SidePanel::wideFigureRect(int category) const {
    const Row* row = rowOf(category);
    return row ? QRect(kFrameLeft + kGoldLeft, row->top + kFiguresTop, kWideWidth, kFiguresHeight)
               : QRect();
}

QRect SidePanel::goldFigureRect(int category) const {
    const Row* row = rowOf(category);
    return row ? QRect(kFrameLeft + kGoldLeft, row->top + kFiguresTop, kGoldWidth, kFiguresHeight)
               : QRect();
}

QRect SidePanel::silverFigureRect(int category) const {
    const Row* row = rowOf(category);
    return row ? QRect(kFrameLeft + kSilverLeft, row->top + kFiguresTop, kSilverWidth,
                       kFiguresHeight)
               : QRect();
}

void SidePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (skin_) {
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

    for (const Row& row : rows_) {
        const QPoint frame(kFrameLeft, row.top);
        painter.drawImage(frame, border_);
        const QRect caption = kCaptionBox.translated(frame);
        if (row.line2.isEmpty()) {
            drawShadowText(painter, caption, captionStyle_, row.line1);
        } else {
            const QRect top(caption.left(), caption.top() - 3, caption.width(), 12);
            const QRect bottom(caption.left(), caption.top() + 8, caption.width(), 12);
            drawShadowText(painter, top, captionStyle_, row.line1);
            drawShadowText(painter, bottom, captionStyle_, row.line2, orBetterShadow_);
        }
        if (!figuresShown_) {
            continue;
        }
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
