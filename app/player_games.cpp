/*
 * Turns the .ini files of a folder into registered games and collects what went wrong.
 * loadPlayerGames() takes each file through a size check, reading, parsing and registration; a
 * failure at one step records a problem and moves on to the next file. The result then feeds
 * reportToConsole() and showPlayerGameProblems(), which only read it.
 */
#include "app/player_games.h"

#include "engine/game_file.h"
#include "engine/game_rules.h"
#include "ui/toolkit/dialog_look.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>

namespace vexley {

QString playerGamesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vexley/games");
}

PlayerGamesLoad loadPlayerGames(const QString& folder) {
    PlayerGamesLoad load;
    load.folder = folder;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString name = info.fileName();
        const auto refuse = [&load, &name](const QString& reason) {
            load.problems.append(name + QStringLiteral(": ") + reason);
        };
        // Tested for each file, not once before the loop: the count grows as games are added, and
        // each file past the limit gets its own problem line.
        if (gameCount() >= kMaxGames) {
            refuse(QStringLiteral("not loaded: there is no room for another game (%1 games at "
                                  "most)")
                       .arg(kMaxGames));
            continue;
        }
        // Judged by the listed size, before opening: with the limit at 64 KiB, a file of 65536
        // bytes passes and one of 65537 is refused.
        if (info.size() > static_cast<qint64>(kMaxGameFileBytes)) {
            refuse(QStringLiteral("the file is larger than %1 KiB").arg(kMaxGameFileBytes / 1024));
            continue;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            refuse(QStringLiteral("cannot be read: ") + file.errorString());
            continue;
        }
        // One byte more than allowed: a file that grew since it was listed
        // is still refused by the reader.
        const QByteArray text = file.read(static_cast<qint64>(kMaxGameFileBytes) + 1);
        // The length goes with the pointer, so a zero byte in the file does not cut the text
        // short.
        const GameFileRead read =
            readGameFile(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (!read.ok()) {
            refuse(QString::fromStdString(read.message()));
            continue;
        }
        // A negative result means the game was not registered, so its key must not reach the added
        // list.
        if (addGame(*read.definition) < 0) {
            refuse(QStringLiteral("the game could not be added"));
            continue;
        }
        load.added.append(QString::fromUtf8(read.definition->key.data(),
                                            static_cast<qsizetype>(read.definition->key.size())));
    }
    return load;
}

void reportToConsole(const PlayerGamesLoad& load) {
    for (const QString& problem : load.problems) {
        std::fprintf(stderr, "Vexley: game file %s\n", problem.toLocal8Bit().constData());
    }
}

void showPlayerGameProblems(const PlayerGamesLoad& load, QWidget* parent) {
    if (load.problems.isEmpty()) {
        return;
    }
    // On the heap because open() returns while the box is still up; the box deletes itself on
    // closing, or goes with its parent.
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("Your Games"));
    box->setIcon(QMessageBox::Warning);
    box->setText(load.problems.size() == 1
                     ? QStringLiteral("One of your game files could not be loaded:")
                     : QStringLiteral("%1 of your game files could not be loaded:")
                           .arg(load.problems.size()));
    box->setInformativeText(
        load.problems.join(QLatin1Char('\n')) +
        QStringLiteral("\n\nThe files are in %1.").arg(QDir::toNativeSeparators(load.folder)));
    box->setStandardButtons(QMessageBox::Ok);
    applyGameDialogLook(*box);
    box->open();
}

} // namespace vexley
