#pragma once

// The rounds waiting for the history file, kept in a small file beside it
// (history.sqlite.pending), so that rounds the history could not take yet
// (another program holding it locked, a full disk) survive the program
// ending or being killed. One line a round; each is added with one write and
// flushed to the disk, and the file is rewritten whole (or removed) as
// rounds reach the history.
//
// A line is sealed: it starts with "j2", then its seal (32 hexadecimal
// digits of SHA-256 over the rest of the line), the seal of the round settled
// before it ("-" when none), the bank before the round's bet and after its
// win, then the round itself:
//
//   j2 <seal> <seal before> <bank before> <bank after> <serial> <round...>
//
// The seal of the last round settled is written to the settings file with
// the bank, so the rounds of the journal form a chain that ends at the
// settings file: a line counts only when it lies on that chain (see
// HistoryTrainerLink). A damaged line fails its own seal; a line from
// elsewhere (another copy of the game, an edit) lies on no chain. Lines of
// the older form (the round alone, no seal) are still read.

#include "strategy/round_record.h"
#include "strategy/trainer_link.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexley {

struct JournalRound {
    JournalRound() = default;
    JournalRound(RoundSettlement settled, RoundRecord round)
        : settled(std::move(settled)), round(std::move(round)) {}

    // The round's number, the bank before its bet and after its win, and the
    // seal of the round settled before it ("" for none).
    RoundSettlement settled;
    RoundRecord round;
    // The line's own seal, as read or as journalLine() makes it; empty for a
    // line of the older form.
    std::string seal;

    bool sealed() const { return !seal.empty(); }
};

// One line of the journal as read back.
struct JournalLine {
    std::string text;                 // as it stands in the file, without its line break
    std::optional<JournalRound> read; // none: damaged (cut, edited, or not a round)
};

class RoundJournal {
  public:
    // The journal of the history file at `historyPath`.
    explicit RoundJournal(const QString& historyPath);

    const QString& path() const { return path_; }
    // Where lines that do not count are set aside: beside the journal,
    // history.sqlite.pending.set-aside.
    const QString& asidePath() const { return asidePath_; }

    // Adds a round at the end; false when the file cannot be written (the
    // caller still holds the round). Never writes into anything but a plain
    // file, and never waits on one.
    bool append(const JournalRound& entry) const;

    struct Contents {
        std::vector<JournalLine> lines; // oldest first; a torn last line left out
        // What kept the file from being read ("" when it was read or is
        // absent): not a plain file, too large, unreadable.
        std::string problem;
    };
    // The lines in the file. Only a plain file is read, opened without
    // blocking; anything else reads as no lines with a problem.
    Contents load() const;
    // Replaces the file by these rounds; removes it when there are none.
    bool rewrite(const std::vector<JournalRound>& entries) const;
    // Adds these lines to the set-aside file (created when missing).
    bool setAside(const std::vector<std::string>& lines) const;

  private:
    QString path_;
    QString asidePath_;
};

// One round as a line of the journal (without its line break), sealed; its
// seal is `sealOf(entry)`.
std::string journalLine(const JournalRound& entry);
// The seal journalLine gives the entry.
std::string sealOf(const JournalRound& entry);
// A line back; none for a line that is not whole (its seal does not match,
// a field is missing or out of range).
std::optional<JournalRound> parseJournalLine(std::string_view line);

// A seal as the settings file keeps it: 32 lower-case hexadecimal digits.
bool isSeal(std::string_view text);

} // namespace vexley
