/*
 * Turns the strategy code's answers into one form of hold advice and judges the player's hold.
 * advise() tries the round's strategy list first, falls back on the exact values, and keeps the
 * result in lastAdvice_. check() judges by the exact values when it is given them, otherwise by
 * that kept advice, so without exact values advise() must already have run for the same deal.
 */
#include "ui/game/round/hold_mistake.h"

#include "engine/game_rules.h"
#include "session/number_format.h"
#include "strategy/derived_advisor.h"
#include "strategy/hold_advisor.h"
#include "strategy/strategy_tables.h"
#include "ui/game/round/perfect_play.h"

namespace vexley {

bool hasHandMadeList(int gameId) {
    return strategyGameFor(gameId).has_value();
}

namespace {

DealtHandAdvice handMadeListAdvice(const HandInfoType& dealt, StrategyGame game, bool altPayTable) {
    const StrategyTable table = strategyTable(game, altPayTable);
    const HoldAdvice advice = adviseHold(dealt, table);
    DealtHandAdvice result;
    result.heldBits = static_cast<std::uint8_t>(holdMask(advice.advisedHold));
    result.strategyRank = advice.strategyRank;
    // Without a matching row the name stays empty and the value 0, while the held bits and the
    // rank are still passed on.
    if (advice.row != nullptr) {
        result.rowName = QString::fromUtf8(advice.row->name.data(),
                                           static_cast<qsizetype>(advice.row->name.size()));
        result.expectedValue = advice.row->expectedValue;
    }
    return result;
}

DealtHandAdvice derivedListAdvice(const std::array<Card, kHandSize>& dealtCards, int gameId,
                                  const DerivedStrategy& list) {
    const DerivedAdvice advice = adviseByList(gameRules(gameId), list, dealtCards);
    DealtHandAdvice result;
    result.heldBits = static_cast<std::uint8_t>(advice.mask & 0x1Fu);
    result.strategyRank = advice.rank;
    // Ranks count from 1, so rank 1 reads row 0. Rank 0 wraps to a huge unsigned index, fails the
    // bounds check below and takes the hold class as the name.
    const std::size_t row = static_cast<std::size_t>(advice.rank - 1);
    result.rowName =
        QString::fromStdString(row < list.rows.size() ? list.rows[row].name : advice.holdClass);
    result.expectedValue = advice.rowValue;
    return result;
}

} // namespace

std::optional<DealtHandAdvice> listAdvice(const HandInfoType& dealt,
                                          const std::array<Card, kHandSize>& dealtCards,
                                          const AdvisorList& list) {
    if (list.handMade) {
        if (const std::optional<StrategyGame> game = strategyGameFor(list.gameId)) {
            return handMadeListAdvice(dealt, *game, list.altPayTable);
        }
    }
    // Reached also when a hand-made list was asked for but the game has none; a derived list
    // without rows counts as no list.
    if (list.derived != nullptr && !list.derived->rows.empty()) {
        return derivedListAdvice(dealtCards, list.gameId, *list.derived);
    }
    return std::nullopt;
}

DealtHandAdvice perfectPlayAdvice(const RoundValuation& value) {
    DealtHandAdvice result;
    result.heldBits = static_cast<std::uint8_t>(value.bestHold() & 0x1Fu);
    result.rowName = QStringLiteral("Perfect Play");
    int coins = 0;
    for (const int bet : value.bets()) {
        coins += bet;
    }
    // Expected win over the total stake: 18 credits expected on three bets of 5 give 18 / 15 =
    // 1.2. With no bets the value is 0, which avoids dividing by zero.
    result.expectedValue = coins > 0 ? value.bestExpectedWin() / coins : 0.0;
    return result;
}

const DealtHandAdvice& HoldMistakeCheck::advise(const HandInfoType& dealt,
                                                const std::array<Card, kHandSize>& dealtCards,
                                                const AdvisorList& list,
                                                const RoundValuation* exactValues) {
    if (std::optional<DealtHandAdvice> listed = listAdvice(dealt, dealtCards, list)) {
        lastAdvice_ = *listed;
    } else {
        // With neither a list nor exact values the advice is the default one, which holds no card.
        lastAdvice_ = exactValues != nullptr ? perfectPlayAdvice(*exactValues) : DealtHandAdvice{};
    }
    return lastAdvice_;
}

HoldVerdict HoldMistakeCheck::check(std::uint8_t playerHeldBits,
                                    const std::array<Card, kHandSize>& dealtCards,
                                    const RoundValuation* exactValues) const {
    HoldVerdict verdict;
    verdict.mistake = exactValues != nullptr ? exactValues->isMistake(playerHeldBits)
                                             : isHoldMistake(playerHeldBits, lastAdvice_);
    if (!verdict.mistake) {
        return verdict;
    }
    MistakePanelDisplay& panel = verdict.panel;
    if (exactValues != nullptr) {
        panel = perfectPlayPanel(dealtCards, *exactValues, playerHeldBits);
    } else {
        for (int k = 0; k < kHandSize; ++k) {
            // Held bits of 5, binary 00101, put the captions over positions 0 and 2.
            panel.advisedHold[static_cast<std::size_t>(k)] = lastAdvice_.holds(k);
        }
        panel.strategyRank = lastAdvice_.strategyRank;
        panel.rowName = lastAdvice_.rowName;
        panel.expectedValue = formatExpectedValue(lastAdvice_.expectedValue);
    }
    return verdict;
}

} // namespace vexley
