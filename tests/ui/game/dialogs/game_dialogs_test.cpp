// The game screen's own dialogs on an offscreen display: what they list, that
// their text fits, and the sounds of their buttons. With VEXLEY_DIALOG_SHOTS
// set to a folder, each look test also saves its dialog there as a PNG for a
// person to inspect.

#include "engine/card_text.h"
#include "engine/game_rules.h"
#include "engine/pay_presets.h"
#include "engine/pay_tables.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/game/dialogs/hand_analysis_dialog.h"
#include "ui/game/dialogs/pay_table_dialog.h"
#include "ui/game/dialogs/strategy_table_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace vexley {
namespace {

using test::DialogTest;
using test::saveShot;

// --- Strategy table ---------------------------------------------------------

TEST_F(DialogTest, StrategyTableListsTheTableInForce) {
    // The dialog is filled twice. The counts show that the second fill replaces the rows: 47 for
    // the new game, not 45 + 47 = 92. The boolean picks between a game's two pay tables, and the
    // title names the one in force.
    TStrategyTable dialog(*session);
    dialog.fill(StrategyGame::JacksOrBetter, false);
    EXPECT_EQ(dialog.windowTitle(), "Strategy Table for Jacks or Better (8/5)");
    ASSERT_EQ(dialog.list()->count(), 45);
    // Ranks shown to the player start at one, so the item at index 22 reads 23.
    EXPECT_TRUE(dialog.list()->item(22)->text().startsWith("   23   AKQJ "));
    EXPECT_TRUE(dialog.list()->selectedItems().isEmpty());

    dialog.fill(StrategyGame::BonusDeluxe, true);
    EXPECT_EQ(dialog.windowTitle(), "Strategy Table for Bonus Deluxe (8/5)");
    ASSERT_EQ(dialog.list()->count(), 47);
    // The exact spacing matters because the columns are made by padding alone: a rank, the name
    // filled to 33 characters, then the value. The last index, 46, carries rank 47.
    EXPECT_EQ(dialog.list()->item(46)->text(),
              "   47   " + QStringLiteral("Redraw").leftJustified(33) + "    0.3211");
}

// The window must be active before the checks. A Qt item view that gets the focus with no current
// item can make its first row current, so a look before activation could pass while the player
// still sees a row marked.
TEST_F(DialogTest, StrategyTableOpensWithNoCurrentRow) {
    TStrategyTable dialog(*session);
    dialog.fill(StrategyGame::JacksOrBetter, false);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.list()->currentRow(), -1);
    EXPECT_TRUE(dialog.list()->selectedItems().isEmpty());
    EXPECT_EQ(dialog.list()->verticalScrollBar()->value(), 0);
}

// The longest line must clear the scroll bar, so the bar has to be visible first; without it the
// viewport would be wider and the comparison would prove less.
TEST_F(DialogTest, StrategyTableLineFitsBesideTheScrollBar) {
    TStrategyTable dialog(*session);
    dialog.fill(StrategyGame::BonusDeluxe, false);
    dialog.show();
    QListWidget* list = dialog.list();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    for (int row = 0; row < list->count(); ++row) {
        const QRect text = list->fontMetrics().boundingRect(list->item(row)->text());
        // The viewport leaves out the scroll bar, and six pixels beyond the text's own width are
        // asked for.
        ASSERT_LE(text.width() + 2 * 3, list->viewport()->width()) << row;
    }
    // Whole rows only: the list ends on a row boundary.
    const int rowHeight = list->visualItemRect(list->item(0)).height();
    EXPECT_EQ(list->viewport()->height() % rowHeight, 0);
    saveShot(dialog, "strategy-table");
}

// The legend takes its room from the bottom of the list, so a selected row could end up hidden
// when it opens. The test follows row 40 through opening and closing, and checks that closing
// gives the list its full height back.
TEST_F(DialogTest, StrategyLegendKeepsTheSelectionInViewAndHidesOnClick) {
    TStrategyTable dialog(*session);
    dialog.fill(StrategyGame::JacksOrBetter, true);
    dialog.show();
    QListWidget* list = dialog.list();
    const int fullHeight = list->height();
    list->setCurrentRow(40);
    // Selecting a row already scrolls to it. Going back to the top means that row 40 being in view
    // after the click is the work of the legend's opening, not left over from the selection.
    list->scrollToTop();

    QTest::mouseClick(dialog.legendButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.legend()->isVisible());
    EXPECT_LT(list->geometry().bottom(), dialog.legend()->geometry().top());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(40))));
    EXPECT_EQ(sounds(), QStringList{"Snd12"});
    saveShot(dialog, "strategy-table-legend");

    // The click goes to the legend itself, not to its button. The sound record keeps growing
    // through the test, so the next check lists the opening sound and then the closing one.
    QTest::mouseClick(dialog.legend(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_FALSE(dialog.legend()->isVisible());
    EXPECT_EQ(list->height(), fullHeight);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(40))));
    EXPECT_EQ(sounds(), (QStringList{"Snd12", "Snd5"}));
}

// --- Hand analysis ----------------------------------------------------------

TEST_F(DialogTest, HandAnalysisShowsThePlayersHoldWithNothingCut) {
    HandAnalysisRequest request;
    request.gameId = game::BonusDeluxe;
    request.payTable = payTableFor(game::BonusDeluxe, false);
    request.dealt = *parseHand(std::string_view("Qh Jh 9h 4c 4d")).value;
    // Bit k of a hold mask stands for the dealt card at position k, counted from zero: 0x18 is 8 +
    // 16, so positions 3 and 4, the 4c and 4d.
    request.playerHeld = 0x18; // the low pair
    request.advisedHeld = 0x18;
    request.bets = {5, 5, 5};
    HandAnalysisDialog dialog(*session, request);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Hand Analysis: Bonus Deluxe (8/6)");

    QTableWidget* table = dialog.table();
    // Each of the five cards is either held or not, which gives 2 x 2 x 2 x 2 x 2 = 32 holds, one
    // row for each.
    ASSERT_EQ(table->rowCount(), 32);
    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    // The table can be taller than its viewport, so the player's own row must be in view on
    // opening, whatever its rank.
    const QRect playerRow = table->visualItemRect(table->item(dialog.model().playerRow, 0));
    EXPECT_TRUE(table->viewport()->rect().contains(playerRow));
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString heading = table->horizontalHeaderItem(c)->text();
        ASSERT_LE(QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance(heading) + 8,
                  table->columnWidth(c))
            << heading.toStdString();
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* item = table->item(r, c);
            // An item with no font of its own answers with a default font, not the table's.
            // Measuring with that one could give the wrong width, so the table's font is used
            // unless the item really carries one.
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
            const int textWidth = QFontMetrics(font).horizontalAdvance(item->text());
            ASSERT_LE(textWidth + 8, table->columnWidth(c)) << item->text().toStdString();
        }
    }
    saveShot(dialog, "hand-analysis");
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(sounds(), QStringList{"Snd12"});
}

// --- Pay table --------------------------------------------------------------

// Waits (the figures are counted on a thread of their own) until `label`
// reads `text`.
bool showsSoon(const QLabel* label, const QString& text) {
    // The wait keeps the event loop running, so a result from the counting thread can reach the
    // label. It ends as soon as the text matches and gives false after 60 seconds.
    return QTest::qWaitFor([&] { return label->text() == text; }, 60'000);
}

// One dialog is taken through a whole visit: a published table, another picked from the list, a
// pay typed by hand, a name, and OK. The steps build on each other, so the final row is Full Pay
// with one changed pay.
TEST_F(DialogTest, PayTableCountsAPublishedTableAndOkHandsItBack) {
    const int deuces = game::DeucesWild;
    const GameRules& rules = gameRules(deuces);
    PayTableDialog dialog(*session, deuces, {payTableFor(deuces, false), ""});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Pay Table for Deuces Wild");
    // Pay boxes are found by the place a hand has in this game's own table, so the place is asked
    // from the rules and not written as a number.
    EXPECT_EQ(dialog.payBox(rules.place(HandKind::FullHouse))->value(), 3);
    EXPECT_EQ(dialog.presetList()->currentText(), "3/2");
    EXPECT_EQ(dialog.nameField()->placeholderText(), "3/2");
    EXPECT_TRUE(showsSoon(dialog.returnLabel(), "95.1363 %"))
        << dialog.returnLabel()->text().toStdString();

    // Down the list: the "Not So Ugly Ducks", then Full Pay.
    dialog.presetList()->setFocus();
    QTest::keyClick(dialog.presetList(), Qt::Key_Down);
    QTest::keyClick(dialog.presetList(), Qt::Key_Down);
    EXPECT_EQ(dialog.presetList()->currentText(), "Full Pay");
    // The full house pays 3 in both presets, so this box alone would not show that the pays
    // followed the list; the new return below does.
    EXPECT_EQ(dialog.payBox(rules.place(HandKind::FullHouse))->value(), 3);
    EXPECT_EQ(dialog.payBox(rules.place(HandKind::FourOfAKind))->value(), 5);
    EXPECT_TRUE(showsSoon(dialog.returnLabel(), "100.7620 %"))
        << dialog.returnLabel()->text().toStdString();
    EXPECT_EQ(dialog.royalLabel()->text(), "1 in 45,282");
    saveShot(dialog, "pay-table");

    // Typing a pay: the table is no published one any more and is counted
    // again once the typing stops.
    QSpinBox* straight = dialog.payBox(rules.place(HandKind::Straight));
    straight->setFocus();
    // With the old figure selected, the typed 3 replaces it; otherwise the digit would be added to
    // it.
    straight->selectAll();
    QTest::keyClicks(straight, "3");
    // Checked without waiting: the old return must leave the label with the edit itself, so it
    // never stands beside pays it was not counted for.
    EXPECT_EQ(dialog.returnLabel()->text(), "counting...");
    EXPECT_EQ(dialog.presetList()->currentText(), "Your own pays");
    EXPECT_EQ(dialog.nameField()->placeholderText(), "own table 3/2, Straight 3");
    EXPECT_EQ(dialog.model().row()[static_cast<std::size_t>(rules.place(HandKind::Straight))], 3);
    // Only the ending is awaited, as the new figure is not fixed here. The text "counting..." has
    // no percent sign, so the ending marks a finished count.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dialog.returnLabel()->text().endsWith(QStringLiteral(" %")); }, 60'000));
    EXPECT_NE(dialog.returnLabel()->text(), "100.7620 %");

    QTest::keyClicks(dialog.nameField(), "Downtown");
    EXPECT_EQ(dialog.chosen().name, "Downtown");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Starting from the preset and changing one place also proves that the other pays were left
    // alone.
    PayTable expected = payPresetNamed(deuces, "Full Pay")->row;
    expected[static_cast<std::size_t>(rules.place(HandKind::Straight))] = 3;
    EXPECT_EQ(dialog.chosen().row, expected);
    // Neither the list, the typing nor the name made a sound; the only one recorded is from OK.
    EXPECT_EQ(sounds(), QStringList{"Snd12"});
}

TEST_F(DialogTest, PayTableRefusesANameTooLongAndCancels) {
    const int jacks = game::JacksOrBetter;
    PayTableDialog dialog(*session, jacks, {payTableFor(jacks, true), ""});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.presetList()->currentText(), "9/6");
    EXPECT_TRUE(dialog.problemLabel()->text().isEmpty());

    // Forty letters fit the field but not the settings file's forty bytes
    // (typed through the input method, as a keyboard with accents does).
    dialog.nameField()->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QString(40, QChar(0x00E9)));
    QApplication::sendEvent(dialog.nameField(), &typed);
    EXPECT_EQ(dialog.nameField()->text().size(), 40);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_FALSE(dialog.problemLabel()->text().isEmpty());
    // A click on a disabled button does nothing, so the dialog must still be open.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // The letter é takes two bytes in UTF-8, so forty of them are 80 bytes. Taking away twenty
    // leaves 20 x 2 = 40 bytes, which just fits, and OK comes back.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(dialog.nameField(), Qt::Key_Backspace);
    }
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.problemLabel()->text().isEmpty());

    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // A QDialog's result is Rejected from the start, so the closed window is what shows that
    // Cancel worked.
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogTest, PayTableFitsTheGameWindowForEveryGame) {
    for (int id = 0; id < gameCount(); ++id) {
        SCOPED_TRACE(id);
        PayTableDialog dialog(*session, id, {payTableFor(id, false), ""});
        dialog.show();
        EXPECT_LE(dialog.width(), 801);
        EXPECT_LE(dialog.height(), 600);
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // A label that wraps can break its text over more lines, so the width it hints at is
            // no measure of whether it fits; only single-line labels are compared.
            if (!label->wordWrap()) {
                EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            }
        }
    }
}

} // namespace
} // namespace vexley
