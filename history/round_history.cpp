/*
 * Keeps played rounds and the drill cards made from them in an SQLite file, and turns the rows
 * back into records, a ledger and cards. Opening takes openFile() and then prepare(); open_ is
 * true only when both succeed, and the reading methods return empty results without it. store()
 * writes through insertRound() and sorts a failure into lock, disk, damage or other, which decides
 * between a later try, a fresh file and giving up. The flags locked_ and noRoom_ carry that
 * verdict to the next store(), which then reopens a file that is not open.
 */
#include "history/round_history.h"

#include "engine/card_text.h"
#include "engine/game_catalogue.h"
#include "history/history_schema.h"
#include "history/playable_bets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace vexley {

namespace {

// SQLite's answers for a file that is not a database or is damaged.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// And for a file another connection holds locked.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;

// SQLite may report an extended code, which keeps the primary code in its low byte, so the mask
// comes before the comparison. For example 779 (a corrupt index) is 3 * 256 + 11 and is read as
// 11. An error without a code converts to 0 and matches none of the kinds.
bool isDamage(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// The same low-byte rule as in isDamage(): 517, a busy snapshot, is 2 * 256 + 5 and counts as a
// lock.
bool isLock(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == kSqliteBusy || code == kSqliteLocked;
}

// And for a write the disk could not take: full, failing to write, or
// made read-only under the game. Each may pass, so the round is kept.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteFull = 13;

// I/O errors come in many extended forms, such as 778 for a failed write, which is 3 * 256 + 10;
// the mask brings them all to 10.
bool isNoRoom(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == kSqliteFull || code == kSqliteIoError || code == kSqliteReadOnly;
}

QString lockedMessage() {
    return QStringLiteral("The round history is locked by another program; rounds are kept and "
                          "will be written when it is free");
}

// Only a full disk gets fixed wording, as the player can act on it. An I/O error and a read-only
// file share the second message, which carries SQLite's own text to tell them apart.
QString noRoomMessage(const QSqlError& error) {
    if ((error.nativeErrorCode().toInt() & 0xFF) == kSqliteFull) {
        return QStringLiteral("The disk is full: rounds are kept until it has room; if the game is "
                              "closed first they are lost");
    }
    return QStringLiteral("The round history cannot be written (%1): rounds are kept until it can "
                          "be; if the game is closed first they are lost")
        .arg(error.databaseText());
}

// The history file and the files SQLite keeps beside it: each must be a
// plain file when it is there. Anything else (a pipe, a folder, a device)
// would hold the game in open() or read() for good. Answers the first that
// is not, or an empty string.
QString notAPlainFile(const QString& path) {
    // The empty suffix comes first, so the history file itself is tested before its companions.
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        const QFileInfo info(path + suffix);
        // A missing file is fine: the history may not have been created yet, and the companions
        // come and go with SQLite's use of them.
        if (info.exists() && !info.isFile()) {
            return path + suffix;
        }
    }
    return {};
}

QString cardsText(const std::array<Card, kHandSize>& cards) {
    return QString::fromStdString(handText(cards));
}

std::optional<std::array<Card, kHandSize>> cardsFrom(const QString& text) {
    // The temporary string lives until the end of the full expression, so the view stays valid
    // while parseHand() runs. Text that is no hand gives an empty optional.
    return parseHand(std::string_view(text.toStdString())).value;
}

// A row of a damaged or foreign file can hold any numbers: only rows that
// are rounds the game could have played come back.
bool isPlayable(int gameId, const RoundBets& bets) {
    // The range check stands before the sum, so the addition sees at most 3 * 20 = 60 and cannot
    // overflow on a damaged row. Bets 0, 5, 0 pass; 0, 0, 0 is refused because nobody played.
    return isValidGameId(gameId) && handBetsInRange(bets) && bets[0] + bets[1] + bets[2] > 0;
}

// The columns of a whole round, in the order rounds() reads them.
constexpr const char* kRoundColumns =
    "id, played_at, session, game, alt_pay_table, bet1, bet2, bet3, credit_cents, dealt, held, "
    "advised, best, own_ev, best_ev, variance, final1, final2, final3, win, pays, pay_name";

// The player's own table of a round of a valid game from its pays and name
// columns: none for empty pays (a named table); false when they are no table
// of the game. A name the game no longer takes (a control or format
// character, kept by an older version) is left out and the round kept, as
// the settings file's is.
bool readCustomPays(int gameId, const QString& pays, const QString& name,
                    std::optional<CustomPays>& custom) {
    // Cleared first, so that a caller never sees an earlier row's table. True with `custom` empty
    // means a named table; false means the row's pays cannot be used.
    custom.reset();
    if (pays.isEmpty()) {
        return true;
    }
    const PayFiguresRead read = readPayFigures(gameId, pays.toStdString());
    if (!read.row) {
        return false;
    }
    const std::string text = name.toStdString();
    custom = CustomPays{*read.row, isValidPayName(text) ? text : std::string()};
    return true;
}

// Empty, never null: the columns are NOT NULL.
QString customPaysText(int gameId, const std::optional<CustomPays>& custom) {
    return custom ? QString::fromStdString(payFigures(gameId, custom->row))
                  : QString(QLatin1String(""));
}

// Reads columns by position, so the numbers here must follow kRoundColumns: bets at 5 to 7, final
// hands at 16 to 18, pays and name at 20 and 21. A column added in the middle of that list shifts
// all those after it. Returns nothing when a check fails, and the callers leave such a row out.
std::optional<RoundRecord> roundFrom(const QSqlQuery& query) {
    RoundRecord r;
    r.id = query.value(0).toLongLong();
    r.playedAtMs = query.value(1).toLongLong();
    r.session = query.value(2).toLongLong();
    r.gameId = query.value(3).toInt();
    r.altPayTable = query.value(4).toInt() != 0;
    for (int h = 0; h < kRoundHands; ++h) {
        r.bets[static_cast<std::size_t>(h)] = query.value(5 + h).toInt();
    }
    r.creditCents = query.value(8).toInt();
    const auto dealt = cardsFrom(query.value(9).toString());
    r.heldMask = query.value(10).toUInt();
    r.advisedMask = query.value(11).toUInt();
    r.bestMask = query.value(12).toUInt();
    r.ownExpected = query.value(13).toDouble();
    r.bestExpected = query.value(14).toDouble();
    r.variance = query.value(15).toDouble();
    // One bit for each card of the hand, so valid masks run from 0 to kHolds - 1. A larger one
    // would name a card beyond the hand.
    constexpr unsigned kHolds = 1u << kHandSize;
    if (!dealt || !isPlayable(r.gameId, r.bets) || r.heldMask >= kHolds ||
        r.advisedMask >= kHolds || r.bestMask >= kHolds) {
        return std::nullopt;
    }
    r.dealt = *dealt;
    for (int h = 0; h < kRoundHands; ++h) {
        const auto final = cardsFrom(query.value(16 + h).toString());
        // insertRound() writes an empty text for a hand that was sat out, so a final hand that
        // does not parse is an error only where a bet was placed.
        if (r.handActive(h) && !final) {
            return std::nullopt;
        }
        // A hand that was sat out has no final cards of its own and takes the dealt ones, so the
        // array always holds real cards.
        r.finals[static_cast<std::size_t>(h)] = final.value_or(r.dealt);
    }
    r.win = query.value(19).toLongLong();
    // Runs after isPlayable() has accepted the game id, because the pays are read against that
    // game's table.
    if (!readCustomPays(r.gameId, query.value(20).toString(), query.value(21).toString(),
                        r.customPays)) {
        return std::nullopt;
    }
    return r;
}

// Where a damaged file goes: beside it, named with the time, never over
// another file.
QString asidePath(const QString& path) {
    const QString base =
        path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    // The time is only exact to the second, so two files moved within one second would share a
    // name. The second then gets "-2", the next "-3", until a free name is found.
    for (int n = 2; QFileInfo::exists(candidate); ++n) {
        candidate = base + QLatin1Char('-') + QString::number(n);
    }
    return candidate;
}

} // namespace

QString RoundHistory::defaultPath() {
    const QString relative = QStringLiteral("Vexley/history.sqlite");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path would make the file's place depend on the folder the game was started from,
    // so it is ignored like an unset variable.
    if (!data.isEmpty() && QDir::isAbsolutePath(data)) {
        return QDir(data).filePath(relative);
    }
    return QDir(QDir::homePath()).filePath(QStringLiteral(".local/share/") + relative);
}

// Qt registers connections by name for the whole process, so each object takes a name with a fresh
// UUID and two histories can be open side by side. A failed opening leaves the object usable but
// closed, with the reason in problem_.
RoundHistory::RoundHistory(const QString& path, Access access)
    : path_(path), access_(access),
      connection_(QStringLiteral("vexley-history-") + QUuid::createUuid().toString(QUuid::Id128)) {
    if (openFile() && prepare()) {
        open_ = true;
        return;
    }
    // Only damage leads to a move; a lock or a full disk leaves the file where it is for a later
    // try. The fresh file gets one attempt, so a place that keeps failing cannot cause a loop.
    if (access_ == Access::ReadWrite && damaged_ && setAside(damageReason_)) {
        open_ = openFile() && prepare();
    }
}

RoundHistory::~RoundHistory() {
    closeFile();
}

void RoundHistory::closeFile() {
    db_.close();
    // The member must let go of the connection before removeDatabase(), which expects no handle or
    // query to be using it. Queries are therefore locals of the methods and are gone by the time
    // this runs.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

// Remembers whether a failure came from another program's lock or from a
// disk that cannot take the write (both may pass), and says so.
bool RoundHistory::noteLock(const QSqlError& error) {
    // Both flags are set anew from this error and are never true together. For any other kind of
    // error both end false and problem_ is left alone, so the caller must supply the message.
    locked_ = isLock(error);
    noRoom_ = !locked_ && isNoRoom(error);
    if (locked_) {
        problem_ = lockedMessage();
    } else if (noRoom_) {
        problem_ = noRoomMessage(error);
    }
    return locked_ || noRoom_;
}

bool RoundHistory::openFile() {
    if (access_ == Access::ReadOnly && !QFileInfo::exists(path_)) {
        problem_ = QStringLiteral("There is no round history at %1.").arg(path_);
        return false;
    }
    // Checked before the connection is made, since opening is the step that could block.
    if (const QString odd = notAPlainFile(path_); !odd.isEmpty()) {
        // Never opened: the game sets it aside like a damaged file; a reader
        // only says so.
        damaged_ = access_ == Access::ReadWrite;
        damageReason_ = QStringLiteral("%1 is not a plain file").arg(odd);
        problem_ = QStringLiteral("The round history cannot be read: %1.").arg(damageReason_);
        return false;
    }
    if (access_ == Access::ReadWrite) {
        QDir().mkpath(QFileInfo(path_).absolutePath());
    }
    // The name must be free here: closeFile() or setAside() has to run before a second call on the
    // same object.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path_);
    if (access_ == Access::ReadOnly) {
        db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    } else {
        // Qt reads the connect options when the database is opened, so they must be set before
        // open().
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    if (!db_.open()) {
        problem_ = QStringLiteral("The round history %1 cannot be opened (%2); rounds are not "
                                  "recorded.")
                       .arg(path_, db_.lastError().text());
        return false;
    }
    return true;
}

// Checks the file, brings its tables up to date and sets the journal.
bool RoundHistory::prepare() {
    QSqlQuery query(db_);
    QString error;
    // A file that is not a database fails here already; quick_check walks
    // every page and finds a damaged or cut-off one.
    damaged_ = false;
    QString damage;
    locked_ = false;
    noRoom_ = false;
    // The lock test comes first because a locked file says nothing about its condition and must
    // not be taken for a damaged one. Errors that are neither lock, disk nor damage end as "cannot
    // be used", without a move.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        if (noteLock(query.lastError())) {
            return false;
        }
        if (!isDamage(query.lastError())) {
            problem_ = QStringLiteral("The round history %1 cannot be used (%2); rounds are not "
                                      "recorded.")
                           .arg(path_, query.lastError().text());
            return false;
        }
        // Damage shows in two ways: the statement fails with a damage code, or it runs and its
        // first row says something other than "ok". Both fill `damage` and meet below.
        damage = query.lastError().databaseText();
    } else if (const QString verdict = query.value(0).toString(); verdict != QStringLiteral("ok")) {
        damage = QStringLiteral("damaged: ") + verdict;
    }
    if (!damage.isEmpty()) {
        damaged_ = true;
        damageReason_ = damage;
        problem_ = QStringLiteral("The round history %1 cannot be read (%2).").arg(path_, damage);
        return false;
    }
    // Ends the check's statement. Left active, it would keep a read open on the file and get in
    // the way of the journal mode change and the upgrade.
    query.finish();
    const int version = history_schema::versionOf(db_, error);
    if (version < 0) {
        problem_ = error;
        return false;
    }
    if (version > kSchemaVersion) {
        // Written by a newer program: neither read nor changed here.
        problem_ = QStringLiteral("The round history %1 comes from a newer version of Vexley; "
                                  "rounds are not recorded.")
                       .arg(path_);
        // With this, store() also answers Failed at its first test and never reopens the file.
        access_ = Access::ReadOnly; // never set aside
        return false;
    }
    // A reader cannot upgrade the tables, and the queries here name columns of the current schema,
    // so an older file is refused instead of read in part.
    if (access_ == Access::ReadOnly) {
        if (version < kSchemaVersion) {
            problem_ = QStringLiteral("The round history %1 is empty or from an older version; "
                                      "start the game once to bring it up to date.")
                           .arg(path_);
            return false;
        }
        return true;
    }
    // The steps stop at the first failure. With a write-ahead log, NORMAL skips the disk flush at
    // most commits: a power cut may cost the newest rounds but does not corrupt the file.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) ||
        !history_schema::upgrade(db_, version, error)) {
        problem_ = error.isEmpty() ? query.lastError().text() : error;
        noteLock(error.isEmpty() ? query.lastError() : db_.lastError());
        return false;
    }
    return true;
}

bool RoundHistory::setAside(const QString& reason) {
    // The connection is closed before the rename, so SQLite no longer holds the file when it
    // moves.
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
    const QString aside = asidePath(path_);
    if (!QFile::rename(path_, aside)) {
        problem_ = QStringLiteral("The round history %1 cannot be used (%2) and could not be moved "
                                  "aside; rounds are not recorded.")
                       .arg(path_, reason);
        return false;
    }
    // The journal files belong to the damaged file.
    for (const QString& suffix :
         {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        // The new history takes the old path, and SQLite looks for journals by that name; one left
        // behind would be found beside a database it does not belong to.
        if (QFileInfo::exists(path_ + suffix)) {
            QFile::rename(path_ + suffix, aside + suffix);
        }
    }
    // A successful openFile() and prepare() leave problem_ alone, so this message survives the
    // restart; if they fail, theirs takes its place.
    problem_ = QStringLiteral("The round history could not be read (%1). It was moved to %2 and a "
                              "new history was started.")
                   .arg(reason, aside);
    return true;
}

bool RoundHistory::fail(const QString& what, const QSqlError& error) {
    problem_ = what + QStringLiteral(": ") + error.text();
    return false;
}

// Writes the round and, for a mistake, its drill card together or not at all. `round.id` changes
// only after the commit, so after a failure the same record can be passed in again.
QSqlError RoundHistory::insertRound(RoundRecord& round) {
    // The transaction's statements run as queries of their own: their errors
    // carry SQLite's code (a lock, a full disk), which the driver's
    // transaction calls leave out.
    QSqlQuery transaction(db_);
    // A plain BEGIN takes no lock yet; another program's lock usually shows at the first INSERT.
    if (!transaction.exec(QStringLiteral("BEGIN"))) {
        return transaction.lastError();
    }
    QSqlQuery insert(db_);
    // The 21 placeholders are filled by position, so the bind calls below must keep this column
    // order. It is kRoundColumns without the id, which SQLite assigns.
    insert.prepare(QStringLiteral("INSERT INTO rounds (played_at, session, game, alt_pay_table, "
                                  "bet1, bet2, bet3, credit_cents, dealt, held, advised, best, "
                                  "own_ev, best_ev, variance, final1, final2, final3, win, pays, "
                                  "pay_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(qint64{round.playedAtMs});
    insert.addBindValue(qint64{round.session});
    insert.addBindValue(round.gameId);
    insert.addBindValue(round.altPayTable ? 1 : 0);
    for (const int bet : round.bets) {
        insert.addBindValue(bet);
    }
    insert.addBindValue(round.creditCents);
    insert.addBindValue(cardsText(round.dealt));
    insert.addBindValue(round.heldMask);
    insert.addBindValue(round.advisedMask);
    insert.addBindValue(round.bestMask);
    insert.addBindValue(round.ownExpected);
    insert.addBindValue(round.bestExpected);
    insert.addBindValue(round.variance);
    for (int h = 0; h < kRoundHands; ++h) {
        insert.addBindValue(round.handActive(h)
                                ? cardsText(round.finals[static_cast<std::size_t>(h)])
                                : QString(QLatin1String("")));
    }
    insert.addBindValue(qint64{round.win});
    insert.addBindValue(customPaysText(round.gameId, round.customPays));
    insert.addBindValue(round.customPays ? QString::fromStdString(round.customPays->name)
                                         : QString(QLatin1String("")));
    QSqlError error;
    // The id is fetched before the drill insert, which would replace the connection's last insert
    // id.
    const std::int64_t id = insert.exec() ? insert.lastInsertId().toLongLong() : 0;
    error = insert.lastError();
    if (!error.isValid() && round.isMistake()) {
        QSqlQuery drill(db_);
        drill.prepare(QStringLiteral("INSERT INTO drill (round_id) VALUES (?)"));
        drill.addBindValue(qint64{id});
        drill.exec();
        error = drill.lastError();
    }
    if (!error.isValid() && !transaction.exec(QStringLiteral("COMMIT"))) {
        error = transaction.lastError();
    }
    if (error.isValid()) {
        // Also needed after a failed COMMIT, which can leave the transaction open; the next BEGIN
        // on this connection would then be refused. `error` is a copy, so this statement does not
        // overwrite it.
        transaction.exec(QStringLiteral("ROLLBACK"));
        return error;
    }
    round.id = id;
    return {};
}

RoundHistory::StoreResult RoundHistory::store(RoundRecord& round) {
    if (access_ == Access::ReadOnly) {
        return StoreResult::Failed;
    }
    // Reopens only when the file is closed for a cause that may pass. If a write failed on an open
    // file, the flags are set but open_ is still true, and the insert is simply tried again.
    if (!open_ && (locked_ || noRoom_)) {
        closeFile();
        open_ = openFile() && prepare();
    }
    if (!open_) {
        return locked_ ? StoreResult::Locked : noRoom_ ? StoreResult::NoRoom : StoreResult::Failed;
    }
    QSqlError error = insertRound(round);
    if (!error.isValid()) {
        locked_ = false;
        noRoom_ = false;
        return StoreResult::Stored;
    }
    // The file stays open and the record unchanged, so the caller can keep the round and offer it
    // again.
    if (noteLock(error)) {
        return locked_ ? StoreResult::Locked : StoreResult::NoRoom;
    }
    if (!isDamage(error)) {
        problem_ = QStringLiteral("The round could not be recorded: ") + error.text();
        return StoreResult::Failed;
    }
    // A file damaged while the game runs is set aside like one found damaged
    // at the start, and the round goes into the new history.
    open_ = setAside(error.databaseText()) && openFile() && prepare();
    if (!open_) {
        return StoreResult::Failed;
    }
    // The message about the moved file is saved so that a failing second insert can add to it. If
    // the insert succeeds, Stored is returned and the message stays in problem_ for the player.
    const QString moved = problem_;
    error = insertRound(round);
    if (error.isValid()) {
        problem_ = moved + QStringLiteral(" The round could not be recorded: ") + error.text();
        return StoreResult::Failed;
    }
    return StoreResult::Stored;
}

bool RoundHistory::contains(std::int64_t session, std::int64_t playedAtMs) const {
    if (!open_) {
        return false;
    }
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT 1 FROM rounds WHERE session = ? AND played_at = ?"));
    query.addBindValue(qint64{session});
    query.addBindValue(qint64{playedAtMs});
    // False also covers a query that failed, so it means "not known to be stored".
    return query.exec() && query.next();
}

QString RoundHistory::takeProblem() {
    return std::exchange(problem_, QString());
}

std::vector<RoundRecord> RoundHistory::rounds(std::optional<std::int64_t> session) const {
    std::vector<RoundRecord> result;
    if (!open_) {
        return result;
    }
    QSqlQuery query(db_);
    // Rows are read once, in order, so Qt need not cache the ones already passed.
    query.setForwardOnly(true);
    const QString where = session ? QStringLiteral(" WHERE session = ?") : QString();
    query.prepare(QStringLiteral("SELECT %1 FROM rounds%2 ORDER BY id")
                      .arg(QLatin1String(kRoundColumns), where));
    // Must match the condition that built `where`: the placeholder exists only when a session was
    // given.
    if (session) {
        query.addBindValue(qint64{*session});
    }
    if (query.exec()) {
        while (query.next()) {
            // Rows that fail the checks are skipped, so the result can be shorter than
            // roundCount().
            if (const auto round = roundFrom(query)) {
                result.push_back(*round);
            }
        }
    }
    return result;
}

std::optional<RoundRecord> RoundHistory::round(std::int64_t id) const {
    if (!open_) {
        return std::nullopt;
    }
    QSqlQuery query(db_);
    query.prepare(
        QStringLiteral("SELECT %1 FROM rounds WHERE id = ?").arg(QLatin1String(kRoundColumns)));
    query.addBindValue(qint64{id});
    if (query.exec() && query.next()) {
        // Can still be empty although the row exists, when roundFrom() refuses it.
        return roundFrom(query);
    }
    return std::nullopt;
}

std::int64_t RoundHistory::roundCount() const {
    if (!open_) {
        return 0;
    }
    QSqlQuery query(db_);
    if (query.exec(QStringLiteral("SELECT count(*) FROM rounds")) && query.next()) {
        return query.value(0).toLongLong();
    }
    return 0;
}

std::int64_t RoundHistory::lastSession() const {
    if (!open_) {
        return 0;
    }
    QSqlQuery query(db_);
    // The newest round is the one with the highest id, whatever number its session has.
    if (query.exec(QStringLiteral("SELECT session FROM rounds ORDER BY id DESC LIMIT 1")) &&
        query.next()) {
        return query.value(0).toLongLong();
    }
    return 0;
}

// Unlike rounds(), this does not drop unplayable rows: their figures are added too, and only the
// table is left blank. It reads just the columns the ledger needs and parses no cards.
Ledger RoundHistory::ledger(std::int64_t currentSession) const {
    Ledger ledger(currentSession);
    if (!open_) {
        return ledger;
    }
    ledger.reserve(static_cast<std::size_t>(roundCount()));
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, session, game, bet1 + bet2 + bet3, win, own_ev, "
                                   "best_ev, variance, alt_pay_table, pays, pay_name FROM rounds "
                                   "ORDER BY id"))) {
        return ledger;
    }
    while (query.next()) {
        // Filled by position from columns 0 to 7, so the SELECT's order and the field order must
        // change together. The three bets arrive already summed.
        const RoundFigures figures{query.value(0).toLongLong(), query.value(1).toLongLong(),
                                   query.value(2).toInt(),      query.value(3).toLongLong(),
                                   query.value(4).toLongLong(), query.value(5).toDouble(),
                                   query.value(6).toDouble(),   query.value(7).toDouble()};
        // A round of a game id the game does not know, or with pays that are
        // no table of its game, counts without a table.
        PlayedTable table;
        std::optional<CustomPays> custom;
        // The game id is tested first because reading the pays and naming the table both need a
        // valid game.
        if (isValidGameId(figures.gameId) &&
            readCustomPays(figures.gameId, query.value(9).toString(), query.value(10).toString(),
                           custom)) {
            const bool alt = query.value(8).toInt() != 0;
            table.name = payRowName(figures.gameId, alt, custom);
            table.pays = customPaysText(figures.gameId, custom).toStdString();
        }
        ledger.add(figures, table);
    }
    return ledger;
}

std::vector<DrillCard> RoundHistory::drillCards() const {
    std::vector<DrillCard> cards;
    if (!open_) {
        return cards;
    }
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // The inner join leaves out a card whose round is no longer there.
    if (!query.exec(QStringLiteral("SELECT r.id, r.game, r.alt_pay_table, r.bet1, r.bet2, r.bet3, "
                                   "r.dealt, d.right_in_a_row, r.pays, r.pay_name FROM drill d "
                                   "JOIN rounds r ON r.id = d.round_id ORDER BY r.id"))) {
        return cards;
    }
    while (query.next()) {
        DrillCard card;
        card.roundId = query.value(0).toLongLong();
        card.gameId = query.value(1).toInt();
        card.altPayTable = query.value(2).toInt() != 0;
        for (int h = 0; h < kRoundHands; ++h) {
            card.bets[static_cast<std::size_t>(h)] = query.value(3 + h).toInt();
        }
        const auto dealt = cardsFrom(query.value(6).toString());
        card.rightInARow = query.value(7).toInt();
        // A card that fails these checks is skipped but keeps its row, so drillCardCount() can be
        // higher than the number of cards returned.
        if (dealt && isPlayable(card.gameId, card.bets) &&
            readCustomPays(card.gameId, query.value(8).toString(), query.value(9).toString(),
                           card.customPays)) {
            card.dealt = *dealt;
            cards.push_back(card);
        }
    }
    return cards;
}

std::int64_t RoundHistory::drillCardCount() const {
    if (!open_) {
        return 0;
    }
    QSqlQuery query(db_);
    if (query.exec(QStringLiteral("SELECT count(*) FROM drill")) && query.next()) {
        return query.value(0).toLongLong();
    }
    return 0;
}

// Saves the outcome already worked out in the answer; nothing is counted up here. Retiring deletes
// only the drill row, and the round stays in the history.
bool RoundHistory::saveDrillAnswer(const DrillAnswer& answer) {
    if (!open_ || access_ == Access::ReadOnly) {
        return false;
    }
    QSqlQuery query(db_);
    if (answer.retired) {
        query.prepare(QStringLiteral("DELETE FROM drill WHERE round_id = ?"));
    } else {
        query.prepare(QStringLiteral("UPDATE drill SET right_in_a_row = ? WHERE round_id = ?"));
        query.addBindValue(answer.card.rightInARow);
    }
    // Bound last because the round id is the second placeholder of the UPDATE and the only one of
    // the DELETE.
    query.addBindValue(qint64{answer.card.roundId});
    if (!query.exec()) {
        return fail(QStringLiteral("The drill could not be saved"), query.lastError());
    }
    return true;
}

} // namespace vexley
