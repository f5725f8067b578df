#pragma once

// The Hand Analysis of a dealt hand, without widgets: all 32 holds with the
// exact amount each wins on average for the round as bet (the three hands'
// coins, a royal's bonus from five coins), best first; which hold is the
// player's, the advisor's and the best; holds of exactly equal value shown
// as tied; and what the player's hold costs against the best.

#include "ui/game/round/hand_analysis_request.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace vexley {

struct HoldRow {
    unsigned mask = 0; // bit k set: card k held
    // The place by value, "1" for the best; holds of equal value share the
    // place of the first of them, marked "=" ("3=").
    QString place;
    // The exact average win, totalWin / draws credits.
    std::int64_t totalWin = 0;
    std::int64_t draws = 1;
    double expectedWin = 0;
    QString expectedText; // "#0.0000" credits
    QString costText;     // the loss against the best, "#0.0000" credits; "-" for none
    bool best = false;    // worth exactly as much as the best hold
    bool tied = false;    // worth exactly as much as another hold
    bool player = false;
    bool advisor = false;
};

struct HandAnalysisModel {
    bool valid = false;        // five different cards were dealt
    QString title;             // "Hand Analysis: Jacks or Better (9/6)"
    QString betLine;           // "Bets 5 + 5 + 5 = 15 coins"
    std::vector<HoldRow> rows; // best first
    int playerRow = -1;
    int advisorRow = -1;
    // The player's loss against the best hold in credits; 0 when the
    // player's hold is worth as much as the best.
    double playerCost = 0;
    QString verdict; // one sentence on the player's hold
};

HandAnalysisModel analyseDealtHand(const HandAnalysisRequest& request);

} // namespace vexley
