// The player's game files read at start: the valid ones added in name order
// after the built-in games, each refused one named with its line and reason,
// files that are not .ini left alone, and the one message the player sees.

#include "app/player_games.h"
#include "engine/game_rules.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace vexley {
namespace {

// The ASSERT returns from this helper only, so the test goes on after a failed open. The file is
// closed when it goes out of scope, so its text is on disk before the loader reads it.
void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray game(const char* key, const char* name) {
    return QByteArray("[Game]\nParent=jacks\nKey=") + key + "\nName=" + name + "\n";
}

TEST(PlayerGames, ValidFilesJoinInNameOrderAndRefusedOnesAreNamed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("b-second.ini"), game("second", "Second Game"));
    writeFile(dir.filePath("a-first.ini"), game("first", "First Game"));
    writeFile(dir.filePath("c-broken.ini"), game("broken", "Broken") + "Wild=joker\n");
    // 65,537 bytes, one more than the 64 KiB limit.
    writeFile(dir.filePath("d-large.ini"), QByteArray(64 * 1024 + 1, ';'));
    // Its key clashes only because a-first.ini sorts earlier and has already taken it.
    writeFile(dir.filePath("e-again.ini"), game("first", "Another First"));
    writeFile(dir.filePath("notes.txt"), "not a game");
    // Games are counted across the whole process and nothing here takes them out again, so the
    // tests compare with a count taken at their start.
    const int before = gameCount();

    const PlayerGamesLoad load = loadPlayerGames(dir.path());

    EXPECT_EQ(load.added, QStringList({"first", "second"}));
    // Fatal on a mismatch, because the next checks index the two new places.
    ASSERT_EQ(gameCount(), before + 2);
    EXPECT_EQ(gameRules(before).key, "first");
    EXPECT_EQ(gameRules(before + 1).name(), "Second Game");
    EXPECT_EQ(load.problems,
              QStringList({"c-broken.ini: line 5: a wild joker cannot be played yet: Wild is "
                           "none or deuces",
                           "d-large.ini: the file is larger than 64 KiB",
                           "e-again.ini: line 3: the key \"first\" is taken by First Game"}));

    // The player sees them in one message over the window given.
    QWidget menu;
    showPlayerGameProblems(load, &menu);
    // Finds the box only if it was made a child of the window passed in.
    const auto boxes = menu.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().startsWith("3 of your game files"));
    EXPECT_TRUE(boxes[0]->informativeText().contains("d-large.ini: the file is larger"));
    boxes[0]->close();
}

TEST(PlayerGames, NoFolderAddsNothingAndShowsNothing) {
    const int before = gameCount();
    const PlayerGamesLoad load = loadPlayerGames(QStringLiteral("/nonexistent/Vexley/games"));
    EXPECT_TRUE(load.added.isEmpty());
    EXPECT_TRUE(load.problems.isEmpty());
    EXPECT_EQ(gameCount(), before);
    QWidget menu;
    showPlayerGameProblems(load, &menu);
    EXPECT_TRUE(menu.findChildren<QMessageBox*>().isEmpty());
}

// Leaves the table of games full, so a later test in the same process could add none.
TEST(PlayerGames, FilesPastTheLastRoomAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int room = kMaxGames - gameCount();
    // Runs to room inclusive, one file too many: with room 28 it writes g00 to g28, and g28 is
    // refused.
    for (int n = 0; n <= room; ++n) {
        // Two digits keep name order equal to number order; unpadded, g10 would sort before g2 and
        // another file would be refused.
        writeFile(dir.filePath(QStringLiteral("g%1.ini").arg(n, 2, 10, QLatin1Char('0'))),
                  game(qPrintable(QStringLiteral("g%1").arg(n)),
                       qPrintable(QStringLiteral("Game %1").arg(n))));
    }
    const PlayerGamesLoad load = loadPlayerGames(dir.path());
    EXPECT_EQ(load.added.size(), room);
    EXPECT_EQ(gameCount(), kMaxGames);
    EXPECT_EQ(load.problems,
              QStringList({QStringLiteral("g%1.ini: not loaded: there is no room for another "
                                          "game (40 games at most)")
                               .arg(room, 2, 10, QLatin1Char('0'))}));
}

} // namespace
} // namespace vexley
