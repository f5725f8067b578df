#pragma once

// The card area: the three hands of five cards, the bet ovals over the fifth
// card of each hand, the HELD captions over the bottom row and the hands' win
// panels. The cards live in a backing picture that every paint call changes
// at once, so the player sees each card turn while an animation waits; the
// ovals and captions are drawn over it.

#include "engine/card.h"
#include "engine/hand.h"
#include "ui/game/round/card_layout.h"
#include "ui/game/screen/card_art.h"
#include "ui/toolkit/shadow_caption.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace vexley {

class WinPanel;
enum class CardBack;

inline constexpr int kCardAreaWidth = 504;
inline constexpr int kCardAreaHeight = 457;

class CardArea final : public QWidget {
  public:
    CardArea(const QImage& cardGraphics, const QImage& ovals, QWidget* parent);
    ~CardArea() override;

    void setBackground(const QColor& colour);
    const QColor& background() const { return background_; }
    // Fills the whole area with the background colour (the hands' cards and
    // ovals go).
    void clear();
    // Builds the composed cards and ovals from the area's top left corner.
    void compose();

    void paintFace(int hand, int position, Card card);
    void paintBack(int hand, int position, CardBack back);
    void paintOval(int hand, int image, std::int32_t bet);
    void showHeld(int position, bool held);
    void setHeldColours(const QColor& face, const QColor& shadow);

    WinPanel& winPanel(int hand);

    // What the cards show now (without ovals or captions).
    const QImage& backing() const { return backing_; }
    const CardArt& art() const { return art_; }

    // Mouse input, in card-area coordinates; the owner passes it on.
    std::function<void(Qt::MouseButton button, QPoint point)> onPress;
    std::function<void(Qt::MouseButtons buttons, QPoint point)> onMove;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    struct OvalShown {
        int image = -1; // not painted yet
        std::int32_t bet = 0;
    };

    QRect cardRect(int hand, int position) const;
    QRect ovalRect(int hand) const;
    QRect heldRect(int position) const;

    CardArt art_;
    QImage backing_;
    QColor background_;
    std::array<HandLayout, kHandCount> layout_{};
    std::array<OvalShown, kHandCount> ovals_{};
    std::array<bool, kHandSize> held_{};
    CaptionStyle heldStyle_;
    CaptionStyle ovalNumberStyle_;
    std::array<WinPanel*, kHandCount> winPanels_{};
};

} // namespace vexley
