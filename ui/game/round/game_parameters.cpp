/*
 * Supplies the settings that let one game screen serve different games. gameParametersFor hands
 * out one of two hand-written sets or, for other ids, an entry of a table made by copying the
 * Jacks or Better set and adjusting its captions and pay-page layout. Each set is built on first
 * use and then shared by constant reference until the program ends.
 */
#include "ui/game/round/game_parameters.h"

#include "engine/game_catalogue.h"

#include <algorithm>

namespace vexley {

namespace {

// The SEE PAYS page of a game with more rows than the nine of Jacks or
// Better: Bonus Deluxe's taller panel, the rows as far apart as it allows.
constexpr int kTallPayPanelHeight = 294;
constexpr int kTallPayRowsHeight = 286;
constexpr int kMostPayRowSpacing = 31;

QString switchCaption(int gameId, bool toAlternative) {
    return QStringLiteral("Change to: %1 PayTable")
        .arg(QString::fromUtf8(gameRules(gameId).payTable(toAlternative).name));
}

// Starts from a copy of the Jacks or Better set, so a change to that set's menu, clicks or cursor
// reaches these games too.
GameParameters parametersOfOtherGame(int gameId) {
    GameParameters p = jacksOrBetterParameters();
    p.gameId = gameId;
    // Index 0 is shown while the alternative table is off, so it names the alternative; swapped,
    // the menu would name the table already in use.
    p.altPayTableCaptions = {switchCaption(gameId, true), switchCaption(gameId, false)};
    const int rows = gameRules(gameId).categoryCount() - 1;
    if (rows > 9) {
        // Integer division rounds down, so the rows never outgrow the height: 12 rows get 286 / 12
        // = 23 each and take 276.
        p.payRowSpacing = std::min(kMostPayRowSpacing, kTallPayRowsHeight / rows);
        p.payPanelHeight = kTallPayPanelHeight;
        p.payBackgroundHeight = 300;
        p.payBetCaptionY = 312;
        p.payCoinsY = 338;
    }
    return p;
}

} // namespace

const GameParameters& jacksOrBetterParameters() {
    static const GameParameters parameters = [] {
        GameParameters p;
        p.gameId = game::JacksOrBetter;
        p.altPayTableCaptions = {QStringLiteral("Change to: 9/6 PayTable"),
                                 QStringLiteral("Change to: 8/5 PayTable")};
        p.menuOrder = jacksOrBetterMenuOrder();
        p.soundClickBeforeSwitch = true;
        p.statisticsClicks = true;
        p.strategyTableClicks = false;
        p.continueKeyClicks = false;
        p.handPointOverStrip = true;
        return p;
    }();
    return parameters;
}

const GameParameters& bonusDeluxeParameters() {
    static const GameParameters parameters = [] {
        GameParameters p;
        p.gameId = game::BonusDeluxe;
        p.altPayTableCaptions = {QStringLiteral("Change to: 8/5 PayTable"),
                                 QStringLiteral("Change to: 8/6 PayTable")};
        p.orBetterShadowCaptions = {QStringLiteral("Not Alt"), QStringLiteral("Alt")};
        p.menuOrder = bonusDeluxeMenuOrder();
        p.soundClickBeforeSwitch = false;
        p.statisticsClicks = false;
        p.strategyTableClicks = true;
        p.continueKeyClicks = true;
        p.handPointOverStrip = false;
        p.payRowSpacing = 31;
        p.payPanelHeight = 294;
        p.payBackgroundHeight = 300;
        p.payBetCaptionY = 312;
        p.payCoinsY = 338;
        return p;
    }();
    return parameters;
}

const GameParameters& gameParametersFor(int gameId) {
    if (gameId == game::JacksOrBetter) {
        return jacksOrBetterParameters();
    }
    if (gameId == game::BonusDeluxe) {
        return bonusDeluxeParameters();
    }
    // Holds an entry for every id, the two answered above included, so that the index equals the
    // id.
    static const std::vector<GameParameters> others = [] {
        std::vector<GameParameters> all;
        for (int id = 0; id < gameCount(); ++id) {
            all.push_back(parametersOfOtherGame(id));
        }
        return all;
    }();
    // An id out of range gets the nearest entry: -1 reads entry 0.
    return others[static_cast<std::size_t>(std::clamp(gameId, 0, gameCount() - 1))];
}

} // namespace vexley
