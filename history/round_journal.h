#pragma once

// The rounds waiting for the history file, kept in a small file beside it
// (history.sqlite.pending), so that rounds the history could not take yet
// (another program holding it locked) survive the program ending or being
// killed. One line a round; each is added with one write and flushed to the
// disk, and the file is rewritten whole (or removed) as rounds reach the
// history.

#include "strategy/round_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexley {

struct JournalRound {
    std::int64_t serial = 0; // the round's number among all rounds finished
    RoundRecord round;
};

class RoundJournal {
  public:
    // The journal of the history file at `historyPath`.
    explicit RoundJournal(const QString& historyPath);

    const QString& path() const { return path_; }

    // Adds a round at the end; false when the file cannot be written (the
    // caller still holds the round).
    bool append(const JournalRound& entry) const;
    // The rounds in the file, oldest first; a line that does not read as a
    // round is skipped.
    std::vector<JournalRound> load() const;
    // Replaces the file by these rounds; removes it when there are none.
    bool rewrite(const std::vector<JournalRound>& entries) const;

  private:
    QString path_;
};

// One round as a line of the journal (without its line break), and back.
std::string journalLine(const JournalRound& entry);
std::optional<JournalRound> parseJournalLine(std::string_view line);

} // namespace vexley
