// holds: the exact value of all 32 holds of a dealt hand, best first.

#include "engine/card_text.h"
#include "engine/hand_analysis.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_advisor.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"
#include "tools/analyze/pay_choice.h"

#include <cstdio>
#include <memory>

namespace vexley::analyze {
namespace {

// "18.553191<TAB>11110<TAB>As Ks Qs Js", and "<TAB>advisor" on the advisor's
// hold; "-" for the held cards when nothing is held.
std::string holdLine(const HoldValue& hold, const std::array<Card, kHandSize>& cards,
                     bool advisors) {
    char value[40];
    std::snprintf(value, sizeof value, "%.6f", hold.expectedValue);
    std::string mask;
    std::string held;
    // Bit i of the mask stands for cards[i], so mask 15 gives "11110" and the first four cards, in
    // dealt order.
    for (int i = 0; i < kHandSize; ++i) {
        const bool kept = ((hold.mask >> i) & 1u) != 0;
        mask += kept ? '1' : '0';
        if (kept) {
            if (!held.empty()) {
                held += ' ';
            }
            held += cardText(cards[static_cast<std::size_t>(i)]);
        }
    }
    std::string text = std::string(value) + '\t' + mask + '\t' + (held.empty() ? "-" : held);
    if (advisors) {
        text += "\tadvisor";
    }
    return text;
}

// Analyses the hand for the advisor and returns its hold as a bit mask, the form runHolds compares
// with HoldValue::mask.
unsigned adviceMask(const std::array<Card, kHandSize>& cards, const StrategyTable& table) {
    return holdMask(adviseHold(analyseHand(cards), table).advisedHold);
}

} // namespace

int runHolds(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(
        args, {"--game", "--paytable", "--preset", "--pays", "--coins", "--bets"}, error);
    if (!line) {
        return reportError(io, error.message);
    }
    const std::optional<PayChoice> choice = parsePayChoice(*line, error);
    if (!choice) {
        return reportError(io, error.message);
    }
    RoundPays pays;
    // The pays come from one of two sources: separate bets through roundPays, or one coin count
    // through handPays. Giving both options is refused before the bets are parsed, so neither
    // silently wins.
    if (const auto betsText = line->option("--bets")) {
        if (line->option("--coins")) {
            return reportError(io, "give either --coins or --bets, not both");
        }
        const auto bets = parseBets(*betsText, error);
        if (!bets) {
            return reportError(io, error.message);
        }
        pays = roundPays(choice->rules(), choice->row, *bets);
    } else {
        const std::optional<int> coins = parseCoins(*line, error);
        if (!coins) {
            return reportError(io, error.message);
        }
        pays = handPays(choice->rules(), choice->row, *coins);
    }

    // One hand is counted directly; many hands share prepared tables.
    const bool manyHands = readsStandardInput(line->words);
    // Built once, before the first hand, and used by the lambda for each one; it stays null for a
    // single hand, which is how the lambda knows to call analyzeHandDirect.
    const std::unique_ptr<const ExactAnalyzer> analyzer =
        manyHands ? std::make_unique<const ExactAnalyzer>(choice->rules()) : nullptr;
    return answerHands(line->words, io, [&](const std::array<Card, kHandSize>& cards) {
        const HandValues values =
            analyzer ? analyzer->analyzeHand(cards, pays) : analyzeHandDirect(cards, pays);
        // Without an advisor table this stays empty, and an empty optional equals no mask, so no
        // line gets marked. Advice to hold nothing is mask 0, which still marks its line.
        const std::optional<unsigned> advised =
            choice->advisorTable ? std::optional(adviceMask(cards, *choice->advisorTable))
                                 : std::nullopt;
        std::string text;
        for (const HoldValue& hold : values.holds) {
            // Line breaks go between holds and not after the last one: 32 holds have 31 breaks.
            // The extra break added at the end for many hands relies on this.
            if (!text.empty()) {
                text += '\n';
            }
            text += holdLine(hold, cards, advised == hold.mask);
        }
        // Hands read from standard input are separated by a blank line.
        return manyHands ? text + '\n' : text;
    });
}

} // namespace vexley::analyze
