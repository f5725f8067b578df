#pragma once

// The history's tables and the steps that bring an older file up to date.
// Step k turns a version k - 1 file into version k (version 0: empty); the
// steps run in order, each in its own transaction, and the schema_version
// table says how far a file has come.

#include <QSqlDatabase>
#include <QString>

namespace vexley::history_schema {

inline constexpr int kCurrentVersion = 2;

// The version of the file (0 for a new, empty one), or -1 with `error` set
// when it cannot be read.
int versionOf(QSqlDatabase& db, QString& error);

// Runs every step from the file's version up to kCurrentVersion.
bool upgrade(QSqlDatabase& db, int fromVersion, QString& error);

} // namespace vexley::history_schema
