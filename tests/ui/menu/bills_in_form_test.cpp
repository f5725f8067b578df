// The insert-credits dialog driven with real key and mouse events.

#include "resources/builtin_fonts.h"
#include "ui/menu/dialogs/bills_in_form.h"

#include <QFontMetrics>
#include <QLabel>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vexley {
namespace {

// Keeps one dialog per test together with a count of the sounds it asks for. The font
// substitutions go in once, before the first dialog of the suite is built, because the readout
// test measures text in the label's own font.
class BillsInDialog : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { installFontSubstitutions(); }

    // Runs `steps` inside the dialog's modal loop and answers its dollars.
    int takeDollarsWith(const std::function<void()>& steps) {
        // The zero timer is queued before `takeDollars` blocks and fires once its modal loop runs.
        // `steps` has to end by closing the dialog, or the call never returns.
        QTimer::singleShot(0, &form, steps);
        return form.takeDollars();
    }

    // Declared ahead of `form`, whose callback writes to it, so the counter is built first and
    // destroyed last.
    int sounds = 0;
    TBillsInForm form{[this] { ++sounds; }};
};

TEST_F(BillsInDialog, TheLargestTotalFitsItsReadoutWithItsDigitsWhole) {
    form.show();
    // Key 5 feeds a hundred, so five presses reach 500.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&form, Qt::Key_5);
    }
    ASSERT_EQ(form.totalText(), QStringLiteral("$ 500.00"));
    const QLabel* total = nullptr;
    // The readout is found by its text, as the form offers no accessor for the label itself.
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text() == form.totalText()) {
            total = label;
        }
    }
    ASSERT_NE(total, nullptr);
    const QFontMetrics metrics(total->font());
    EXPECT_LE(metrics.height(), total->contentsRect().height());
    EXPECT_LE(metrics.horizontalAdvance(total->text()), total->contentsRect().width());
    // Inside the readout's bevel.
    EXPECT_TRUE(total->parentWidget()->rect().adjusted(2, 2, -2, -2).contains(total->geometry()));
}

TEST_F(BillsInDialog, KeysFeedAndClearAndEnterOnAFocusedBillButtonMeansOk) {
    form.show();
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}) {
        QTest::keyClick(&form, key);
    }
    // The five keys feed 1, 5, 10, 20 and 100, which add up to 136; the keypad's 3 then adds
    // another 10.
    EXPECT_EQ(form.amount(), 136);
    QTest::keyClick(&form, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(form.totalText(), QStringLiteral("$ 146.00"));
    EXPECT_EQ(form.totalColour(), QColor(0, 255, 0));
    EXPECT_EQ(form.billSlotColour(), QColor(0, 128, 0));

    // Sent to a bill button rather than to the form, so clearing has to work wherever the focus
    // is.
    QTest::keyClick(form.billButton(1), Qt::Key_Delete);
    EXPECT_EQ(form.totalText(), QStringLiteral("$ 0.00"));
    EXPECT_EQ(form.totalColour(), QColor(255, 0, 0));
    EXPECT_EQ(form.billSlotColour(), QColor(Qt::black));

    QTest::keyClick(&form, Qt::Key_2);
    QPushButton* hundred = form.billButton(4);
    hundred->setFocus();
    QTest::keyClick(hundred, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.amount(), 5) << "Enter fed the focused bill instead of meaning OK";
    EXPECT_EQ(sounds, 0) << "keys play no sound";
}

TEST_F(BillsInDialog, ClicksPlayTheSoundCancelGivesNothingAndEachShowingStartsAtZero) {
    const int cancelled = takeDollarsWith([this] {
        QTest::mouseClick(form.billButton(4), Qt::LeftButton);
        QTest::mouseClick(form.billButton(0), Qt::LeftButton);
        EXPECT_EQ(form.totalText(), QStringLiteral("$ 101.00"));
        QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(cancelled, 0);
    // Two bills and Cancel make three clicks. The count is still three at the end because the
    // later showings use keys alone.
    EXPECT_EQ(sounds, 3);

    const int escaped = takeDollarsWith([this] {
        EXPECT_EQ(form.totalText(), QStringLiteral("$ 0.00"));
        QTest::keyClick(&form, Qt::Key_4);
        QTest::keyClick(form.okButton(), Qt::Key_Escape);
    });
    EXPECT_EQ(escaped, 0);

    const int taken = takeDollarsWith([this] {
        EXPECT_EQ(form.amount(), 0);
        // The sixth hundred goes past the limit: the total stays at 500 instead of reaching 600.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(&form, Qt::Key_5);
        }
        // Enter on the focused Clear button has to mean OK. Had it pressed the button, the answer
        // would be 0 and not 500.
        QTest::keyClick(form.clearButton(), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(taken, 500);
    EXPECT_EQ(sounds, 3);
}

TEST_F(BillsInDialog, OkWithNothingFedGivesNothing) {
    EXPECT_EQ(takeDollarsWith([this] { QTest::mouseClick(form.okButton(), Qt::LeftButton); }), 0);
    EXPECT_EQ(sounds, 1);
}

} // namespace
} // namespace vexley
