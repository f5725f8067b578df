#include "ui/game/round/game_parameters.h"

#include "engine/game_catalogue.h"

namespace vexley {

const GameParameters& jacksOrBetterParameters() {
    static const GameParameters parameters = [] {
        GameParameters p;
        p.gameId = game::JacksOrBetter;
        p.strategyGame = StrategyGame::JacksOrBetter;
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
        p.strategyGame = StrategyGame::BonusDeluxe;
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
    return gameId == game::BonusDeluxe ? bonusDeluxeParameters() : jacksOrBetterParameters();
}

} // namespace vexley
