// The saved last round (LastBet, LastDrawn1..3, LastHeld, AltPayTable) and
// the player's own pay table (CustomPays, CustomName) of a game's section,
// whatever it holds: the restored round is always one the game can show and
// play, and saving and restoring it again gives it back.

#include "engine/poker_session.h"
#include "fuzz/ini_profile.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using vexley::fuzz::check;
using vexley::fuzz::IniProfile;

// Holds a session and its total bet to what the game can show. It runs on the first restore only;
// the second is compared with that one field by field.
void checkPlayable(const vexley::pokerSession& record, std::int32_t totalBet) {
    check(totalBet >= vexley::kMinTotalBet && totalBet <= vexley::kMaxTotalBet,
          "the restored bet is 1..60");
    for (int h = 0; h < vexley::kHandCount; ++h) {
        const vexley::Hand& hand = record.hands[h];
        check(hand.bet == vexley::handShareOfBet(totalBet, h), "each hand carries its share");
        for (int a = 0; a < vexley::kHandSize; ++a) {
            check(vexley::isValidCard(hand.slots[a].card), "every card is 0..51");
            // Starting at a + 1 compares each pair of slots once: slot 0 with 1 to 4, slot 1 with
            // 2 to 4, and so on.
            for (int b = a + 1; b < vexley::kHandSize; ++b) {
                check(hand.slots[a].card != hand.slots[b].card, "a hand has five different cards");
            }
            // Hand 0 is the reference for held cards, so this tests something only for the later
            // hands.
            if (record.held.isHeld(a)) {
                check(hand.slots[a].card == record.hands[0].slots[a].card,
                      "a held card stands in every hand");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Valid games are 0..8, so -1 and 9 put one id beyond each end through selectGame as well.
    const int gameId = input.ConsumeIntegralInRange(-1, 9);
    IniProfile settings(input.ConsumeRemainingBytesAsString());

    vexley::pokerSession record(settings);
    record.selectGame(gameId);
    const std::int32_t totalBet = record.restoreLastRound();
    checkPlayable(record, totalBet);
    record.saveAltPayTable();

    // Starts empty, so what is restored from it below comes from the writer's save and not from
    // the fuzzed text.
    IniProfile saved;
    {
        vexley::pokerSession writer(saved);
        writer.selectGame(gameId);
        // The pay row is not copied along with these fields. The payTable check at the end
        // therefore shows that selecting and restoring work it out again from the pay table choice
        // and the player's own pays.
        writer.hands = record.hands;
        writer.held = record.held;
        writer.altPayTable = record.altPayTable;
        writer.customPays = record.customPays;
        writer.saveLastRound(totalBet);
    }
    vexley::pokerSession again(saved);
    again.selectGame(gameId);
    check(again.restoreLastRound() == totalBet, "the saved bet comes back");
    for (int h = 0; h < vexley::kHandCount; ++h) {
        // Only the cards are compared here; the bets are covered by the total checked above.
        check(again.hands[h].cards() == record.hands[h].cards(), "the saved cards come back");
    }
    check(again.held == record.held, "the saved holds come back");
    check(again.altPayTable == record.altPayTable, "the saved pay table comes back");
    check(again.customPays == record.customPays, "the player's own pay table comes back");
    check(again.payTable == record.payTable, "the pay row follows the pay table");
    again.saveAltPayTable();
    return 0;
}
