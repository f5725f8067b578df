// The pieces the game's windows share: a dialog centred on the window it
// belongs to, text colours that read on their ground, a face fitted to its
// box, and cards written with their suit symbols.

#include "tests/engine/test_cards.h"
#include "ui/toolkit/card_labels.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/dialog_placement.h"
#include "ui/toolkit/fit_text.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace vexley::test {
namespace {

// Half the spare space goes on the left and above, with integer division dropping the remainder.
// In the first case 801 - 796 leaves 5 pixels: 2 on the left and 3 on the right. In the second,
// 240 + (800 - 362) / 2 = 459 and 212 + (600 - 322) / 2 = 351. A frame one pixel too wide stays at
// its owner's left edge, x = 10, and does not move to 9.
TEST(DialogPlacement, AFrameIsCentredOnItsOwnerWithTheSparePixelRightAndBelow) {
    struct Case {
        QRect owner;
        QSize frame;
        QRect expected;
    };
    const Case cases[] = {
        {{0, 0, 801, 600}, {796, 600}, {2, 0, 796, 600}},
        {{240, 212, 800, 600}, {362, 322}, {459, 351, 362, 322}},
        {{10, 10, 100, 100}, {101, 100}, {10, 10, 101, 100}}, // wider than its owner
        {{0, 0, 800, 600}, {800, 600}, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centredFrame(c.owner, c.frame), c.expected) << c.frame.width();
    }
}

TEST(DialogPlacement, DialogsOpenCentredOnTheirFramelessOwnerEachTime) {
    // Without a frame the owner's geometry() is also its outer rectangle, so the expected place
    // can be worked out from it directly.
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    owner.setGeometry(137, 91, 801, 600);
    owner.show();
    // Each width leaves an odd number of spare pixels in 801 (5, 439 and 335), so the rounding is
    // checked on real windows too.
    for (const QSize size : {QSize(796, 600), QSize(362, 322), QSize(466, 537)}) {
        QDialog dialog(&owner);
        dialog.setFixedSize(size);
        // Called once, before the first show; the second show below must be centred by this same
        // call.
        keepCentredOnOwner(dialog);
        dialog.show();
        EXPECT_EQ(dialog.geometry(), centredFrame(owner.geometry(), size)) << size.width();
        // Moved away and shown again: back in the centre.
        dialog.hide();
        // A move while hidden gives the dialog a position of its own, which the next show has to
        // override.
        dialog.move(0, 0);
        dialog.show();
        EXPECT_EQ(dialog.geometry(), centredFrame(owner.geometry(), size)) << size.width();
    }
}

TEST(DialogPlacement, ADialogWithoutAnOwnerOpensInTheMiddleOfTheScreen) {
    QDialog dialog;
    dialog.setFixedSize(277, 347);
    keepCentredOnOwner(dialog);
    dialog.show();
    // The available area leaves out space the desktop reserves, such as panels, so the middle can
    // differ from that of the whole screen.
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_EQ(dialog.geometry(), centredFrame(screen, dialog.size()));
}

TEST(Contrast, WeakColoursAreLightenedUntilTheyReadAndGoodOnesStay) {
    struct Case {
        QColor text;
        QColor ground;
        // True when the colour must come back unchanged.
        bool keeps;
    };
    const Case cases[] = {
        {QColor(255, 0, 0), QColor(128, 0, 0), false},     // Exit on the maroon panel
        {QColor(192, 192, 192), QColor(96, 0, 128), true}, // Error Sound on purple, 4.5
        {QColor(0, 128, 0), Qt::black, false},             // CREDITS on black
        {QColor(255, 255, 0), QColor(128, 0, 0), true},    // Help on the maroon panel
        {QColor(0, 0, 128), Qt::white, true},
        {QColor(255, 255, 0), Qt::white, false}, // on a light ground: darkened
    };
    for (const Case& c : cases) {
        const QColor readable = readableOn(c.text, c.ground);
        EXPECT_GE(contrastRatio(readable, c.ground), 4.5) << c.text.name().toStdString();
        EXPECT_EQ(readable == c.text, c.keeps) << c.text.name().toStdString();
    }
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance: 1.05 / 0.05 = 21 for
    // white and black, whichever is given first.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::red, Qt::red), 1.0, 1e-9);
}

TEST(FitText, AFaceShrinksOnlyAsFarAsTheBoxNeeds) {
    QFont wide;
    wide.setPixelSize(21);
    const QString text =
        QStringLiteral("Add Credits and Click one of the Game Buttons. Good Luck!");
    // The boxes are sized from the measured width, so the test does not depend on which font the
    // machine has.
    const int natural = QFontMetrics(wide).horizontalAdvance(text);

    // A zero height sets no limit: only the width counts here, and only the height for the
    // 12-pixel box below.
    const QFont roomy = fontFitting(wide, text, QSize(natural + 10, 0));
    EXPECT_EQ(roomy.pixelSize(), 21);

    const QFont narrow = fontFitting(wide, text, QSize(natural * 3 / 4, 0));
    EXPECT_LT(narrow.pixelSize(), 21);
    EXPECT_LE(QFontMetrics(narrow).horizontalAdvance(text), natural * 3 / 4);
    // One pixel larger must overflow, which shows that the face chosen is the largest that fits
    // and not merely a small one.
    QFont oneLarger = narrow;
    oneLarger.setPixelSize(narrow.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(oneLarger).horizontalAdvance(text), natural * 3 / 4);

    const QFont low = fontFitting(wide, QStringLiteral("$ 0.00"), QSize(0, 12));
    EXPECT_LE(QFontMetrics(low).height(), 12);
    // No face gets this text into five pixels, so shrinking stops at the smallest size and the
    // text may overflow.
    EXPECT_EQ(fontFitting(wide, text, QSize(5, 5)).pixelSize(), kSmallestFittedPixels);
}

TEST(CardLabels, RanksAndSuitSymbolsWithRedHeartsAndDiamonds) {
    const auto dealt = cards("Th Ad 9c Ks 2h");
    EXPECT_EQ(handLabel(dealt), QStringLiteral("10♥ A♦ 9♣ K♠ 2♥"));
    // Bits 1 and 3 are set, which picks the second and fourth cards dealt.
    EXPECT_EQ(heldCardsLabel(dealt, 0b01010), QStringLiteral("A♦ K♠"));
    EXPECT_EQ(heldCardsLabel(dealt, 0), QStringLiteral("nothing"));
    EXPECT_EQ(cardLabel(Card{52}), QStringLiteral("??"));
    EXPECT_TRUE(isRedCard(dealt[1]));
    EXPECT_FALSE(isRedCard(dealt[2]));
    // Only the red card is wrapped; the space and the black card stay plain text.
    EXPECT_EQ(withRedSuits(QStringLiteral("A♦ K♠"), QColor(255, 0, 0)),
              QStringLiteral("<span style=\"color:#ff0000\">A♦</span> K♠"));
    EXPECT_EQ(withRedSuits(QStringLiteral("nothing")), QStringLiteral("nothing"));
}

} // namespace
} // namespace vexley::test
