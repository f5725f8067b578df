// The menu help's page navigation, driven through its buttons.

#include "ui/menu/dialogs/menu_help_form.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vexley {
namespace {

// Pages count from 0, so "page three" is index 2. The first page has no Previous button and the
// last no Next, and both accessors answer null there.
TEST(MenuHelp, PagesFollowTheirButtonsAndPreviousFromPageThreeFocusesPageTwosButton) {
    int sounds = 0;
    TMenuHelpForm help([&sounds] { ++sounds; });
    help.show();
    ASSERT_EQ(help.currentPage(), 0);
    EXPECT_EQ(help.previousButton(0), nullptr);
    EXPECT_EQ(help.nextButton(2), nullptr);

    QTest::mouseClick(help.nextButton(0), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), 1);
    QTest::mouseClick(help.nextButton(1), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), 2);
    QTest::mouseClick(help.previousButton(2), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), 1);
    // Going back lands on the button of the same kind, so a player can keep pressing Previous.
    EXPECT_EQ(help.focusWidget(), help.previousButton(1));
    QTest::mouseClick(help.previousButton(1), Qt::LeftButton);
    EXPECT_EQ(help.currentPage(), 0);
    // Four page turns, one sound each; the exit click below makes the fifth.
    EXPECT_EQ(sounds, 4);
    EXPECT_TRUE(help.isVisible());

    QTest::mouseClick(help.exitButton(0), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(sounds, 5);
}

TEST(MenuHelp, EnterAndEscapeCloseWhicheverButtonHasTheFocus) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Each key needs a fresh form, since the one before it has been closed.
        TMenuHelpForm help([] {});
        help.show();
        help.nextButton(0)->setFocus();
        // The key goes to the focused Next button. Staying on page 0 shows that it closed the help
        // without also pressing that button.
        QTest::keyClick(help.nextButton(0), key);
        EXPECT_FALSE(help.isVisible()) << "key " << key;
        EXPECT_EQ(help.currentPage(), 0) << "key " << key;
    }
}

} // namespace
} // namespace vexley
