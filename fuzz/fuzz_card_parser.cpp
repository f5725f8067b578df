// vexley-analyze's card input, whatever it is given: a card or a hand
// parses into valid, different cards that print back as they were read, or
// is refused with a message; the hands read from standard input are each
// answered or reported.

#include "engine/card_text.h"
#include "fuzz/ini_profile.h"
#include "tools/analyze/commands.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <set>
#include <sstream>

namespace {

using vexley::fuzz::check;

void checkHand(const vexley::Parsed<std::array<vexley::Card, vexley::kHandSize>>& hand) {
    if (!hand) {
        check(!hand.error.empty(), "a refused hand says why");
        return;
    }
    // Equal cards collapse in the set, so a repeated card leaves it smaller than kHandSize.
    const std::set<vexley::Card> distinct(hand.value->begin(), hand.value->end());
    check(distinct.size() == vexley::kHandSize, "a hand has five different cards");
    for (const vexley::Card card : *hand.value) {
        check(vexley::isValidCard(card), "every card is 0..51");
    }
    // The arrays are compared position by position, so the text must keep the cards' order as well
    // as their values.
    const auto again = vexley::parseHand(vexley::handText(*hand.value));
    check(again && *again.value == *hand.value, "a hand prints back as it was read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // One input feeds three parsers: up to 8 bytes for a card, up to 64 for a hand, and the rest
    // as the command's standard input. A backslash followed by another character ends either of
    // the first two early.
    const std::string word = input.ConsumeRandomLengthString(8);
    const std::string line = input.ConsumeRandomLengthString(64);
    const std::string lines = input.ConsumeRemainingBytesAsString();

    if (const auto card = vexley::parseCard(word)) {
        check(vexley::isValidCard(*card.value), "a card is 0..51");
        const auto again = vexley::parseCard(vexley::cardText(*card.value));
        check(again && *again.value == *card.value, "a card prints back as it was read");
    } else {
        check(!card.error.empty(), "a refused card says why");
    }
    checkHand(vexley::parseHand(std::string_view(line)));

    std::istringstream in(lines);
    std::ostringstream out;
    // Kept apart from out, so that the last check can tell whether the command reported anything.
    std::ostringstream err;
    vexley::analyze::CommandIo io{in, out, err};
    // The "-" makes the command take its hands from the stream in io.
    const std::vector<std::string> args{"evaluate", "-"};
    const int status = vexley::analyze::runAnalyze(args, io);
    check(status == vexley::analyze::kExitOk || status == vexley::analyze::kExitUsage,
          "the status is 0 or 2");
    // Comparing the two booleans tests both directions: status 0 with text in err fails, and so
    // does status 2 with err empty.
    check((status == vexley::analyze::kExitOk) == err.str().empty(),
          "a bad line is reported and fails the run");
    return 0;
}
