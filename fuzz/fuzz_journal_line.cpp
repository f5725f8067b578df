// The journal of rounds waiting for the history, whatever it holds: every
// line that reads back is a round the game could have played with banks in
// the bank's range and seals that are seals, and a line read back and
// written again reads back the same, sealed anew. The whole
// input is also read as the journal file: a torn last line never counts.

#include "fuzz/ini_profile.h"
#include "fuzz/scratch_file.h"
#include "history/round_journal.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using vexley::fuzz::check;

void checkRound(const vexley::JournalRound& entry) {
    const vexley::RoundRecord& round = entry.round;
    check(vexley::isValidGameId(round.gameId), "a round's game is 0..8");
    check(round.totalBet() > 0, "a round has a bet");
    for (const int bet : round.bets) {
        check(bet >= 0 && bet <= 20, "a hand's bet is 0..20");
    }
    for (const vexley::Card card : round.dealt) {
        check(vexley::isValidCard(card), "a dealt card is 0..51");
    }
    for (const auto& final : round.finals) {
        for (const vexley::Card card : final) {
            check(vexley::isValidCard(card), "a final card is 0..51");
        }
    }
    check(round.heldMask < 32 && round.advisedMask < 32 && round.bestMask < 32,
          "a hold names five positions");
    constexpr std::int64_t kLargestBank = std::numeric_limits<std::int32_t>::max();
    const vexley::RoundSettlement& settled = entry.settled;
    check(settled.bankBefore >= 0 && settled.bankBefore <= kLargestBank && settled.bankAfter >= 0 &&
              settled.bankAfter <= kLargestBank,
          "a bank is within the bank's range");
    check(settled.sealBefore.empty() || vexley::isSeal(settled.sealBefore),
          "the seal before is a seal or none");
}

void checkLine(std::string_view line) {
    const std::optional<vexley::JournalRound> entry = vexley::parseJournalLine(line);
    if (!entry) {
        return;
    }
    checkRound(*entry);
    if (entry->sealed()) {
        check(vexley::isSeal(entry->seal), "a sealed line's seal is a seal");
    }
    const std::string again = vexley::journalLine(*entry);
    const std::optional<vexley::JournalRound> back = vexley::parseJournalLine(again);
    check(back.has_value(), "a line written again reads back");
    check(vexley::journalLine(*back) == again, "a line written again reads back the same");
    check(back->seal == vexley::sealOf(*entry), "a line written again keeps its seal");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkLine(text);

    static const vexley::fuzz::ScratchFile scratch("history.sqlite.pending");
    scratch.store(text);
    std::string history = scratch.path().string();
    history.resize(history.size() - std::string_view(".pending").size());
    const vexley::RoundJournal journal(QString::fromStdString(history));
    const vexley::RoundJournal::Contents contents = journal.load();
    const std::size_t lineBreaks =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    check(contents.lines.size() <= lineBreaks, "only lines with their line break count");
    for (const vexley::JournalLine& line : contents.lines) {
        check(line.text.find('\n') == std::string::npos, "a line holds no line break");
        if (line.read) {
            checkRound(*line.read);
        }
    }
    return 0;
}
