// The dialogs both screens open, on an offscreen display: what they list, how
// they page and close, the sounds of their buttons, and that their text fits.
// With VEXLEY_DIALOG_SHOTS set to a folder, each look test also saves its
// dialog there as a PNG for a person to inspect.

#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/game_help.h"
#include "ui/dialogs/game_help_text.h"
#include "ui/dialogs/statistics_page.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace vexley {
namespace {

using test::DialogTest;
using test::saveShot;

// Text of a label as rich text lays it out at the label's width: the height
// it needs.
int neededHeight(const QLabel& label) {
    return label.heightForWidth(label.width());
}

// --- Statistics page --------------------------------------------------------

TEST_F(DialogTest, StatisticsPageOpensOnTheCurrentGameAndResetClears) {
    countRound(session->Stats, game::JacksOrBetter);
    countRound(session->Stats, game::BonusDeluxe);
    session->Stats.creditsBet(game::BonusDeluxe) = 3;
    session->Stats.handsByCategory(game::BonusDeluxe, 0) = 2;
    session->Stats.handsByCategory(game::BonusDeluxe, category::Flush) = 1;
    session->Stats.creditsWonByCategory(game::BonusDeluxe, category::Flush) = 6;
    session->LastGame = game::BonusDeluxe;

    TTableBuilderForm page(*session);
    page.show();
    EXPECT_EQ(page.model().shownGame, game::BonusDeluxe);
    EXPECT_TRUE(page.gameButton(game::BonusDeluxe)->isChecked());
    EXPECT_TRUE(page.gameButton(game::JacksOrBetter)->isEnabled());
    EXPECT_FALSE(page.gameButton(game::DeucesWild)->isEnabled());
    saveShot(page, "statistics-page");

    QTest::mouseClick(page.gameButton(game::JacksOrBetter), Qt::LeftButton);
    EXPECT_EQ(page.model().shownGame, game::JacksOrBetter);
    EXPECT_EQ(page.windowTitle(), "Current Session Statistics for Jacks or Better");

    QTest::mouseClick(page.resetButton(), Qt::LeftButton);
    EXPECT_EQ(session->Stats.sessionRounds(), 0);
    EXPECT_EQ(session->Stats.sessionCreditsWon(), 0);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(sounds(), (QStringList{"Snd12", "Snd12"}));
}

// --- Game help --------------------------------------------------------------

TEST_F(DialogTest, GameHelpPagesAndTitle) {
    session->LastGame = game::BonusDeluxe;
    TGameHelpForm help(*session);
    help.show();
    EXPECT_EQ(help.windowTitle(), "Bonus Deluxe Poker Help");
    // Every game's help: its name and "Poker Help", the word Poker never
    // twice.
    const QStringList titles{"Jacks or Better Poker Help",    "Bonus Poker Help",
                             "Bonus Deluxe Poker Help",       "Deuces Wild Poker Help",
                             "Double Bonus Poker Help",       "Double Double Bonus Poker Help",
                             "Super Double Bonus Poker Help", "Triple Double Bonus Poker Help",
                             "Super Aces Bonus Poker Help",   "Aces and Faces Poker Help",
                             "Aces and Eights Poker Help",    "All American Poker Help",
                             "Tens or Better Poker Help",     "White Hot Aces Poker Help",
                             "Loose Deuces Poker Help"};
    ASSERT_LE(titles.size(), gameCount());
    for (int id = 0; id < titles.size(); ++id) {
        session->LastGame = id;
        EXPECT_EQ(TGameHelpForm(*session).windowTitle(), titles[id]);
    }
    session->LastGame = game::BonusDeluxe;
    EXPECT_EQ(help.currentPage(), 0);
    EXPECT_EQ(help.previousButton(0), nullptr);
    EXPECT_EQ(help.nextButton(TGameHelpForm::kPageCount - 1), nullptr);

    QTest::mouseClick(help.nextButton(0), Qt::LeftButton);
    QTest::mouseClick(help.nextButton(1), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), 2);
    QTest::mouseClick(help.previousButton(2), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), 1);
    EXPECT_EQ(help.focusWidget(), help.previousButton(1));
    EXPECT_EQ(sounds(), (QStringList{"Snd12", "Snd12", "Snd12"}));

    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(DialogTest, GameHelpTextFitsEveryPage) {
    session->LastGame = game::JacksOrBetter;
    TGameHelpForm help(*session);
    help.show();
    for (int page = 0; page < TGameHelpForm::kPageCount; ++page) {
        QWidget* sheet = help.exitButton(page)->parentWidget();
        for (const QLabel* label : sheet->findChildren<QLabel*>()) {
            if (label->wordWrap()) {
                EXPECT_LE(neededHeight(*label), label->height()) << "page " << page + 1;
                EXPECT_LT(label->geometry().bottom(), help.exitButton(page)->geometry().top());
            }
        }
        saveShot(help, QStringLiteral("game-help-%1").arg(page + 1));
        if (help.nextButton(page) != nullptr) {
            QTest::mouseClick(help.nextButton(page), Qt::LeftButton);
        }
    }
}

// The game's page of every game, with its returns, fits above the buttons.
TEST_F(DialogTest, GameHelpGamePageFitsEveryGame) {
    for (const GameRules& rules : allGameRules()) {
        SCOPED_TRACE(rules.name());
        QLabel body(gameHelpGamePage(rules, {0.9951, 1.0538}));
        body.setTextFormat(Qt::RichText);
        body.setWordWrap(true);
        body.setFont(gameFont(GameFace::Arial, 16, true));
        body.setFixedWidth(691);
        EXPECT_LE(body.heightForWidth(691), 392);
        const QString text = body.text();
        EXPECT_TRUE(text.contains(QStringLiteral("99.51 %")));
        EXPECT_TRUE(text.contains(QStringLiteral("105.38 %")));
        // Every category by its full name, the top one first.
        const QString top = QString::fromUtf8(rules.categoryNames().back());
        const QString second = QString::fromUtf8(rules.categoryNames()[rules.categoryCount() - 2]);
        EXPECT_LT(text.indexOf(top.trimmed().toHtmlEscaped()),
                  text.indexOf(second.trimmed().toHtmlEscaped()));
    }
}

TEST_F(DialogTest, GameHelpCountsTheReturnsOfTheGamesTables) {
    session->LastGame = game::DeucesWild;
    TGameHelpForm help(*session);
    help.show();
    // Counted by the analyzer while the help is open: 3/2 and 4/3 Deuces Wild
    // return 95.14 % and 99.73 % with perfect play. The game's page and the
    // page on pay tables quote them.
    QTRY_VERIFY_WITH_TIMEOUT(help.returnsShown(), 120'000);
    for (const int page : {1, TGameHelpForm::kGamePage}) {
        SCOPED_TRACE(page + 1);
        QWidget* sheet = help.exitButton(page)->parentWidget();
        QString text;
        for (const QLabel* label : sheet->findChildren<QLabel*>()) {
            text += label->text();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("95.14 %"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("99.73 %"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("perfect play"))) << text.toStdString();
    }
}

// No page of any game's help types a return of its own: every percentage
// on every page is one of the returns it is given (none while they are
// counted), and the page on pay tables quotes both of the game's tables.
TEST_F(DialogTest, GameHelpQuotesOnlyTheReturnsItIsGiven) {
    const TableReturns given{0.9321, 1.0175};
    const QStringList givenTexts{QStringLiteral("93.21"), QStringLiteral("101.75")};
    const QRegularExpression percentage(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*%"));
    for (const GameRules& rules : allGameRules()) {
        for (int page = 0; page < TGameHelpForm::kPageCount; ++page) {
            SCOPED_TRACE(std::string(rules.name()) + ", page " + std::to_string(page + 1));
            const auto pageText = [&](const TableReturns& returns) {
                return page == TGameHelpForm::kGamePage ? gameHelpGamePage(rules, returns)
                                                        : gameHelpPageText(page, rules, returns);
            };
            const QString counted = pageText(given);
            QStringList figures;
            for (const QRegularExpressionMatch& match : percentage.globalMatch(counted)) {
                figures << match.captured(1);
            }
            for (const QString& figure : figures) {
                EXPECT_TRUE(givenTexts.contains(figure)) << figure.toStdString();
            }
            if (page == 1 || page == TGameHelpForm::kGamePage) {
                EXPECT_TRUE(figures.contains(givenTexts[0]));
                EXPECT_TRUE(figures.contains(givenTexts[1]));
            }
            EXPECT_FALSE(percentage.match(pageText({})).hasMatch());
        }
    }
}

// --- About box ----------------------------------------------------------------

TEST_F(DialogTest, AboutBoxClosesOnOkWithAClick) {
    TAboutBox about(*session);
    about.show();
    saveShot(about, "about");
    QTest::mouseClick(about.okButton(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(sounds(), QStringList{"Snd12"});

    about.show();
    QTest::keyClick(about.focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
} // namespace vexley
