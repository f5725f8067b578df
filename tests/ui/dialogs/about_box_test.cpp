// The about box names the games of the game registry, so a game added there
// is named with no change to the box, and the names show whole.

#include "engine/game_rules.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/dialogs/about_box.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>

namespace vexley {
namespace {

using test::DialogTest;

TEST(AboutGamesText, CountsInWordsAndNamesEachGame) {
    const std::span<const GameRules> registry = allGameRules();
    const struct {
        std::size_t games; // the first games of the registry
        const char* text;
    } cases[] = {
        {1, "One video poker game, with a strategy trainer: Jacks or Better."},
        {2, "Two video poker games, with a strategy trainer: Jacks or Better and Bonus Poker."},
        {3, "Three video poker games, with a strategy trainer: Jacks or Better, Bonus Poker and "
            "Bonus Deluxe."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(aboutGamesText(registry.first(c.games)), c.text);
    }
}

TEST_F(DialogTest, AboutBoxNamesEveryGameOfTheRegistryWhole) {
    constexpr std::array<const char*, 20> kCounts{
        "No",       "One",     "Two",     "Three",     "Four",     "Five",    "Six",
        "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
        "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    TAboutBox about(*session);
    about.show();
    const QLabel* line = about.gamesLine();
    const QString text = line->text();
    const std::span<const GameRules> registry = allGameRules();
    ASSERT_LT(registry.size(), kCounts.size());
    EXPECT_TRUE(text.startsWith(QStringLiteral("%1 video poker games, with a strategy trainer: ")
                                    .arg(QString::fromLatin1(kCounts[registry.size()]))))
        << text.toStdString();
    qsizetype from = 0;
    for (const GameRules& rules : registry) {
        const qsizetype at = text.indexOf(QString::fromUtf8(rules.name()), from);
        EXPECT_GE(at, from) << rules.name() << " in "
                            << text.toStdString(); // in the registry's order
        from = std::max(from, at);
    }
    // Whole, above the OK button, in a box that fits the game's window.
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
    EXPECT_LT(line->geometry().bottom(), about.okButton()->geometry().top());
    EXPECT_LE(about.height(), 600);
    EXPECT_LE(about.okButton()->geometry().bottom(), about.height());
}

} // namespace
} // namespace vexley
