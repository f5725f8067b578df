#pragma once

// The round history: every finished round as one row of an SQLite database
// (through Qt SQL), with the mistake drill's cards beside it. The game only
// appends; the session report and the study tool read.
//
// A file that cannot be opened, is not a database, is damaged or is not a
// plain file (a pipe, a folder) is renamed aside
// (history.sqlite.damaged-<time>) and a new history started; problem() then
// holds a message for the player and the game goes on. Nothing but a plain
// file is ever opened, so nothing in the file's place can hold the game up. A history
// written by a newer program is left untouched and not written to.

#include "strategy/ledger.h"
#include "strategy/mistake_drill.h"
#include "strategy/round_record.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vexley {

class RoundHistory {
  public:
    // How the file is used: the game reads and writes (creating the file and
    // its folder, setting a damaged file aside); the study tool and reports
    // only read and never create, set aside or change anything.
    enum class Access { ReadWrite, ReadOnly };

    explicit RoundHistory(const QString& path = defaultPath(), Access access = Access::ReadWrite);
    ~RoundHistory();
    RoundHistory(const RoundHistory&) = delete;
    RoundHistory& operator=(const RoundHistory&) = delete;

    // $XDG_DATA_HOME/Vexley/history.sqlite when that variable holds an
    // absolute path, else ~/.local/share/Vexley/history.sqlite.
    static QString defaultPath();

    bool isOpen() const { return open_; }
    // Another program held the file locked at the last try.
    bool isLocked() const { return locked_; }
    // The disk could not take the last write (full, read-only, or failing
    // to write).
    bool hasNoRoom() const { return noRoom_; }
    // The last check found the file damaged or not a database (the game
    // sets such a file aside; a reader only reports it).
    bool isDamaged() const { return damaged_; }
    const QString& path() const { return path_; }
    // What went wrong, in words for the player ("" when all is well).
    const QString& problem() const { return problem_; }
    // problem(), which is then cleared: a message is shown once.
    QString takeProblem();

    // How long a write waits for another program that holds the file
    // locked before it gives up, in milliseconds: short, so that a locked
    // history never holds up the game.
    static constexpr int kBusyTimeoutMs = 50;

    enum class StoreResult {
        Stored,
        Locked, // another program holds the file; the round may be stored later
        NoRoom, // the disk cannot take it now (full, read-only); it may be stored later
        Failed, // problem() says why
    };

    // Stores a finished round in one transaction and gives it its number;
    // a costly hold also becomes a drill card. A file found damaged is set
    // aside and the round stored in a new one (problem() says so). A file
    // that was locked when it was opened is opened again first.
    StoreResult store(RoundRecord& round);
    // store() == Stored.
    bool record(RoundRecord& round) { return store(round) == StoreResult::Stored; }

    // A round of this session played at this time is stored already.
    bool contains(std::int64_t session, std::int64_t playedAtMs) const;

    // Every round, oldest first; only those of `session` when given.
    std::vector<RoundRecord> rounds(std::optional<std::int64_t> session = std::nullopt) const;
    std::optional<RoundRecord> round(std::int64_t id) const;
    std::int64_t roundCount() const;
    // The session of the newest round (0 without rounds).
    std::int64_t lastSession() const;

    // The ledger over every stored round, `currentSession` marking this run.
    Ledger ledger(std::int64_t currentSession) const;

    // The drill's cards, oldest round first, and the saving of an answer
    // (a retired card is removed).
    std::vector<DrillCard> drillCards() const;
    std::int64_t drillCardCount() const;
    bool saveDrillAnswer(const DrillAnswer& answer);

    static constexpr int kSchemaVersion = 2;

  private:
    bool openFile();
    void closeFile();
    bool noteLock(const QSqlError& error);
    bool prepare();
    bool setAside(const QString& reason);
    QSqlError insertRound(RoundRecord& round); // invalid when stored
    bool fail(const QString& what, const QSqlError& error);

    QString path_;
    Access access_ = Access::ReadWrite;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    bool damaged_ = false; // the last check found the file damaged or not a database
    bool locked_ = false;  // another program held the file when it was last opened
    bool noRoom_ = false;  // the disk could not take the last write
    QString damageReason_;
    QString problem_;
};

} // namespace vexley
