#pragma once

// The card pictures of the game screen: the card graphics (faces, backs,
// court pictures, rank glyphs, suit symbols and the card mask) and the oval
// picture, and the cards and ovals composed over the card area's background
// so that their rounded corners show it. Painting a card copies composed
// rectangles; nothing is made transparent while playing.

#include "engine/hand.h"
#include "ui/game/round/card_layout.h"

#include <QImage>

#include <array>

class QPainter;

namespace vexley {

enum class CardBack;

inline constexpr int kCardWidth = 95;
inline constexpr int kCardHeight = 136;
inline constexpr int kOvalSide = 20;
// Where the oval sits on a card: over its lower right corner.
inline constexpr int kOvalLeftOnCard = 72;
inline constexpr int kOvalTopOnCard = 113;

class CardArt {
  public:
    // `graphics` is the 518 x 349 card graphics, `ovals` the 60 x 20 oval
    // picture (silver, gold, mask).
    CardArt(const QImage& graphics, const QImage& ovals);

    // Builds the three composed cards (blank face, plain back, picture back)
    // over `background`, a 95 x 136 picture of what lies under a card, and
    // the six composed ovals over them.
    void compose(const QImage& background);
    bool isComposed() const { return composed_; }

    // Paints the card of `slot` face up at the slot's rectangles.
    void paintFace(QPainter& painter, const CardSlotRects& slot, Card card) const;
    void paintBack(QPainter& painter, const SlotRect& cardRect, CardBack back) const;
    // Composed oval 0..5 (silver over face, plain back, picture back; gold
    // over the same three).
    const QImage& oval(int index) const;
    const QImage& composedCard(int index) const;

  private:
    QImage graphics_;
    QImage ovalPicture_;
    std::array<QImage, 3> cards_;
    std::array<QImage, 6> ovals_;
    bool composed_ = false;
};

} // namespace vexley
