#pragma once

// What differs between the game screens of the nine games. One screen and one
// round controller serve them all; the game's rules (categories, pays, names)
// come from the registry, and everything not listed here is the same code
// path.

#include "engine/game_rules.h"
#include "ui/game/round/popup_menu.h"

#include <QString>

#include <array>
#include <span>

namespace vexley {

struct GameParameters {
    int gameId = 0;
    const GameRules& rules() const { return gameRules(gameId); }

    // The pay-table switch of the right-button menu names the table it
    // switches to: [0] while the alternative table is off, [1] while on.
    std::array<QString, 2> altPayTableCaptions;
    // Bonus Deluxe marks the pay table in use on the shadow of the "or better"
    // caption of the left side panel: [0] off, [1] on. Empty when the game
    // does not.
    std::array<QString, 2> orBetterShadowCaptions;

    std::span<const PopupItem> menuOrder;

    // The sound switch clicks before switching (heard when sound goes off)
    // or after it (heard when sound comes on).
    bool soundClickBeforeSwitch = true;
    // The menu's Statistics Page item clicks before opening the page (which
    // clicks again).
    bool statisticsClicks = true;
    // The menu's Strategy Table item clicks before the dialog opens.
    bool strategyTableClicks = false;
    // A key typed on the mistake panel's Continue button clicks.
    bool continueKeyClicks = false;
    // The hand-point cursor over the main strip and the credits area (else
    // the default arrow).
    bool handPointOverStrip = true;

    // Pay-table page layout: distance of the rows, panel height, height of
    // the yellow background, and the y of the "BET" caption and the coins.
    int payRowSpacing = 22;
    int payPanelHeight = 223;
    int payBackgroundHeight = 229;
    int payBetCaptionY = 243;
    int payCoinsY = 269;
};

const GameParameters& jacksOrBetterParameters();
const GameParameters& bonusDeluxeParameters();

// The parameters of game `gameId` (0..8). Jacks or Better and Bonus Deluxe
// keep their own; the other games share Jacks or Better's menu and clicks,
// name their other table on the pay-table switch, and space the rows of the
// SEE PAYS page so that all their categories fit.
const GameParameters& gameParametersFor(int gameId);

} // namespace vexley
