#pragma once

// What the round controller tells the game screen. The screen draws only what
// it is told here and hands its input to the controller; it keeps the
// pictures, fonts, colours and the scheme's look to itself.
//
// Card positions: hand 0 is the bottom row, hand 2 the top row; position 0 is
// the leftmost card. Every call may come in the middle of a command that
// waits (the pause service lets the screen repaint), so a view paints what it
// is told at once and never calls back into the controller from these calls.

#include "engine/card.h"
#include "engine/custom_pays.h"
#include "engine/pay_tables.h"
#include "ui/game/round/game_keys.h"
#include "ui/game/round/hand_analysis_request.h"
#include "ui/game/round/pay_figures.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace vexley {

class PaintBox;

enum class CardBack {
    Plain,   // a hand without a bet
    Picture, // a hand with a bet, card still face down
};

// The composed ovals: 0..2 silver over the blank face, the plain back and the
// picture back; 3..5 gold over the same three.
namespace oval {
inline constexpr int SilverFace = 0;
inline constexpr int SilverPlainBack = 1;
inline constexpr int SilverPictureBack = 2;
inline constexpr int GoldFace = 3;
inline constexpr int GoldPlainBack = 4;
inline constexpr int GoldPictureBack = 5;
} // namespace oval

// The pages of the info area at the bottom left.
enum class InfoPage { Info, WonCredits, Possible };

// A winning hand's panel.
struct HandWinDisplay {
    std::int32_t category = 0;
    std::int32_t win = 0;
    int lineCount = 1;            // 1: one centred caption; 2: a top and a bottom line
    std::array<QString, 2> lines; // "Pair of Jacks" / "or Better", or one line
};

// What the mistake panel says under the Perfect Play advisor, in credits for
// the round as bet, already formatted ("18.43").
struct PerfectPlayFigures {
    QString bestHold;   // the best hold's cards, "K♥ K♠ K♣ K♦" or "nothing"
    QString bestWin;    // the best hold's expected win
    QString ownWin;     // the player's hold's
    QString difference; // what the player's hold gives away
};

// The mistake panel's contents.
struct MistakePanelDisplay {
    std::array<bool, kHandSize> advisedHold{}; // the "HOLD" captions over the cards
    int strategyRank = 0;
    QString rowName;
    QString expectedValue;  // already formatted, "18.4255"
    bool errorSound = true; // the "Error Sound" box
    // Set under Perfect Play: the captions over the cards show the best
    // hold, and these figures take the place of the row name, rank and value.
    std::optional<PerfectPlayFigures> perfectPlay;
};

// How a drill hold came out, already formatted: both holds' cards and their
// expected wins in credits for the round as it was first bet.
struct DrillVerdictDisplay {
    bool right = false;
    QString ownHold; // "K♥ K♠ K♣" or "nothing"
    QString ownWin;  // "18.21"
    QString bestHold;
    QString bestWin;
    QString difference;   // what the player's hold gives away ("0.00" when right)
    bool retired = false; // held right twice in a row: the card leaves the drill
};

enum class CardCursor { Unchanged, Default, HandPoint };

// The screen's four paint boxes that the session paints the meters and
// button strips into.
struct GameBoxes {
    PaintBox* credit = nullptr;  // credit meter
    PaintBox* win = nullptr;     // win meter
    PaintBox* buttons = nullptr; // main strip
    PaintBox* payoff = nullptr;  // pay-table page strip
};

class GameView {
  public:
    virtual ~GameView() = default;

    virtual GameBoxes boxes() = 0;

    // Card area.
    virtual void paintCardFace(int hand, int position, Card card) = 0;
    virtual void paintCardBack(int hand, int position, CardBack back) = 0;
    // The bet oval over the fifth card of a hand: composed oval `image`
    // (oval::...) with the hand's bet as its number.
    virtual void paintOval(int hand, int image, std::int32_t bet) = 0;
    // Rebuilds the composed card and oval pictures from the card area's
    // background (first game-over paint, new background colour).
    virtual void composeImages() = 0;
    // Fills the card area with the background colour only.
    virtual void clearCardArea() = 0;
    // The "HELD" caption over card `position` of the bottom row.
    virtual void showHeld(int position, bool held) = 0;

    // The bet number beside "BET".
    virtual void showBet(std::int32_t bet) = 0;
    // Info area: bring a page to the front; set the message of the info page.
    virtual void showInfoPage(InfoPage page) = 0;
    virtual void setInfoMessage(const QString& text, QColor colour) = 0;
    // The "Possible" page with the dealt hand's category name (also brings
    // the page to the front); clearPossible empties its texts.
    virtual void showPossible(const QString& name) = 0;
    virtual void clearPossible() = 0;
    // The WIN picture and the win meter; showing them brings the
    // "WonCredits" page to the front.
    virtual void showWinPicture(bool shown) = 0;
    // The per-hand win panels, in the pays-panel colour.
    virtual void showHandWin(int hand, const HandWinDisplay& display) = 0;
    virtual void hideHandWin(int hand) = 0;
    // "Game Over" on the bottom line.
    virtual void showGameOver(bool shown) = 0;
    // "Auto Hold", "Show Mistakes" or "Normal" on the bottom line.
    virtual void showPlayMode(const QString& caption) = 0;

    // Side panels and bet ovals' numbers; hidePayFigures hides all 27
    // figures (the screen opens with them hidden).
    virtual void updatePayPanels(const PayPanelFigures& figures) = 0;
    virtual void hidePayFigures() = 0;
    // Bonus Deluxe marks the pay table on the shadow of "or better".
    virtual void setOrBetterShadowCaption(const QString& caption) = 0;

    // The game page or the pay-table page, and the pay-table page's figures,
    // red column and coin count.
    virtual void showPage(GamePage page) = 0;
    virtual void showPayPage(const PayPageFigures& figures) = 0;

    // The right-button menu pops up on a right click only while enabled.
    virtual void setPopupEnabled(bool enabled) = 0;
    // The mouse cursor is hidden (or shows the screen busy) during animations.
    virtual void setCursorHidden(bool hidden) = 0;

    // The mistake panel. While it shows, the screen sends its buttons to the
    // controller (Continue, Cancel, ESC as Cancel, mouse-downs, key presses
    // on Continue, the Error Sound box); Continue has the focus when it opens.
    virtual void showMistakePanel(const MistakePanelDisplay& panel) = 0;
    virtual void hideMistakePanel() = 0;

    // The verdict of a drill round, shown from the drill's draw until the
    // next card is dealt or the drill ends; it covers the info area and the
    // credits, never the button strip.
    virtual void showDrillVerdict(const DrillVerdictDisplay& verdict) = 0;
    virtual void hideDrillVerdict() = 0;

    // The 500 ms timer that drives TimerTick.
    virtual void setTimerEnabled(bool enabled) = 0;

    // Ends the screen once the command that asked has returned; the screen
    // must not destroy the controller from inside this call.
    virtual void closeScreen() = 0;
    virtual void minimizeApplication() = 0;
    // The strategy table dialog for the game and pay table in use (the
    // flag of the game's two tables, and the player's own table when
    // `customPays` is set); the round has already played the game's click, so
    // the dialog adds no sound of its own.
    virtual void showStrategyTable(int gameId, bool altPayTable,
                                   const std::optional<CustomPays>& customPays) = 0;
    // The Hand Analysis dialog for the round's dealt hand; the round has
    // already played the menu's click.
    virtual void showHandAnalysis(const HandAnalysisRequest& request) = 0;
    // The Pay Table dialog for game `gameId`, opened on the table in force
    // (its pays, and the player's name for it, "" for a named table); the
    // round has already played the menu's click. The table the player chose
    // with OK, or nothing when the dialog was cancelled.
    virtual std::optional<CustomPays> choosePayTable(int gameId, const CustomPays& inForce) = 0;
    // The colour dialogs; true when the player chose a new colour, which
    // the screen has then taken (background) or applied to the win panels
    // (pays panel).
    virtual bool chooseBackgroundColour() = 0;
    virtual void choosePaysPanelColour() = 0;
    // A failure the round cannot report to a caller (a settings write).
    virtual void showError(const QString& message) = 0;
};

} // namespace vexley
