#pragma once

// One of the two side panels beside the card area: the "Pays" picture, the
// column ovals with the bet levels, and one framed row per pay category with
// the credits it pays for the bet on the table (one wide gold figure when
// every hand bets the same, else a gold figure for the high level and a
// silver one for the low level). The left panel carries the game's upper
// half of the categories from the top one down (Royal Flush down to Flush
// in Jacks or Better), the right one the rest (Straight down to the pair of
// Jacks); a panel of six or seven rows packs its frames closer.

#include "engine/game_rules.h"
#include "ui/game/round/pay_figures.h"
#include "ui/toolkit/shadow_caption.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

namespace vexley {

class SidePanel final : public QWidget {
  public:
    enum class Side { Left, Right };
    static constexpr int kWidth = 129;
    static constexpr int kHeight = 465;

    SidePanel(Side side, const GameRules& rules, QWidget* parent);

    // The categories of a game on each side, top row first.
    static std::vector<int> categoriesOn(Side side, const GameRules& rules);

    void setPictures(const QImage& pays, const QImage& border);
    // A skin of zero width or height counts as none; without a skin the
    // panel takes `background`.
    void setSkin(const std::optional<QImage>& skin);
    void setBackground(const QColor& colour);
    void setFigures(const PayPanelFigures& figures);
    void hideFigures();
    // The shadow of the "or better" caption (Bonus Deluxe marks its pay table
    // there); empty gives the caption's own text.
    void setOrBetterShadow(const QString& text);

    bool hasSkin() const { return skin_.has_value(); }
    // Where category c's figures sit: the wide one, the gold and the silver
    // one (panel coordinates); an empty rectangle when c is not on this panel.
    QRect wideFigureRect(int category) const;
    QRect goldFigureRect(int category) const;
    QRect silverFigureRect(int category) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Row {
        int category;
        int top;
        QString line1;
        QString line2; // empty for a one-line caption
        QFont font;
    };
    const Row* rowOf(int category) const;

    Side side_;
    std::vector<Row> rows_;
    int frameHeight_ = 53;
    QImage pays_;
    QImage border_;
    std::optional<QImage> skin_;
    QColor background_;
    PayPanelFigures figures_;
    bool figuresShown_ = false;
    QString orBetterShadow_;
    CaptionStyle captionStyle_;
    QFont figureFont_;
    QFont ovalFont_;
};

} // namespace vexley
