#include "history/history_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <span>

namespace vexley::history_schema {

namespace {

// Version 1: the rounds, the drill's cards.
constexpr std::array kVersion1{
    R"(CREATE TABLE schema_version (version INTEGER NOT NULL))",
    R"(CREATE TABLE rounds (
        id INTEGER PRIMARY KEY,
        played_at INTEGER NOT NULL,
        session INTEGER NOT NULL,
        game INTEGER NOT NULL,
        alt_pay_table INTEGER NOT NULL,
        bet1 INTEGER NOT NULL,
        bet2 INTEGER NOT NULL,
        bet3 INTEGER NOT NULL,
        credit_cents INTEGER NOT NULL,
        dealt TEXT NOT NULL,
        held INTEGER NOT NULL,
        advised INTEGER NOT NULL,
        best INTEGER NOT NULL,
        own_ev REAL NOT NULL,
        best_ev REAL NOT NULL,
        variance REAL NOT NULL,
        final1 TEXT NOT NULL,
        final2 TEXT NOT NULL,
        final3 TEXT NOT NULL,
        win INTEGER NOT NULL))",
    R"(CREATE INDEX rounds_by_session ON rounds (session))",
    R"(CREATE TABLE drill (
        round_id INTEGER PRIMARY KEY REFERENCES rounds (id),
        right_in_a_row INTEGER NOT NULL DEFAULT 0))",
    R"(INSERT INTO schema_version (version) VALUES (0))",
};

// Version 2: the pay row of each round. A round played with one of the
// game's two named tables keeps empty pays (alt_pay_table names the table),
// as every round of a version 1 file was; one played with the player's own
// table keeps its pays ("0,1,2,...", one per category) and its name.
constexpr std::array kVersion2{
    R"(ALTER TABLE rounds ADD COLUMN pays TEXT NOT NULL DEFAULT '')",
    R"(ALTER TABLE rounds ADD COLUMN pay_name TEXT NOT NULL DEFAULT '')",
};

// Indexed by the version each step reaches, less one.
constexpr std::array<std::span<const char* const>, kCurrentVersion> kSteps{
    std::span<const char* const>(kVersion1),
    std::span<const char* const>(kVersion2),
};

bool run(QSqlDatabase& db, const QString& statement, QString& error) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

int versionOf(QSqlDatabase& db, QString& error) {
    QSqlQuery query(db);
    if (!query.exec("SELECT count(*) FROM sqlite_master WHERE name = 'schema_version'") ||
        !query.next()) {
        error = query.lastError().text();
        return -1;
    }
    if (query.value(0).toInt() == 0) {
        return 0;
    }
    if (!query.exec("SELECT version FROM schema_version") || !query.next()) {
        error = query.lastError().isValid() ? query.lastError().text()
                                            : QStringLiteral("no schema version");
        return -1;
    }
    return query.value(0).toInt();
}

bool upgrade(QSqlDatabase& db, int fromVersion, QString& error) {
    for (int version = fromVersion + 1; version <= kCurrentVersion; ++version) {
        if (!db.transaction()) {
            error = db.lastError().text();
            return false;
        }
        bool done = true;
        for (const char* statement : kSteps[static_cast<std::size_t>(version - 1)]) {
            done = done && run(db, QString::fromUtf8(statement), error);
        }
        done =
            done &&
            run(db, QStringLiteral("UPDATE schema_version SET version = %1").arg(version), error);
        if (!done || !db.commit()) {
            if (done) {
                error = db.lastError().text();
            }
            db.rollback();
            return false;
        }
    }
    return true;
}

} // namespace vexley::history_schema
