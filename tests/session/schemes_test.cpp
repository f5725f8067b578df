// The session's scheme pictures: the built-in look, switching schemes, and
// scheme pictures that cannot be read.

#include "tests/session/session_fixture.h"

#include "resources/builtin_resources.h"
#include "session/sound_names.h"
#include "settings/scheme_bitmaps.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vexley::test {
namespace {

// Passed to readCreditMeter as the background. It must differ from every digit and separator
// colour, or a glyph would read as blank; digits have green 60 and the separator 250, so this blue
// cannot clash.
const QColor kCreditColour(0, 0, 128);

// Adds a scheme whose digit picture is damaged.
void addBrokenScheme(const SessionPlace& place) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on. The files close
    // when the QFile objects go out of scope, so their content is on disk before a session is
    // made.
    const QString folder = place.path(QStringLiteral("Schemes/Broken"));
    QDir().mkpath(folder);
    QFile ini(folder + QStringLiteral("/Scheme.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    QFile digits(folder + QStringLiteral("/digitals.bmp"));
    ASSERT_TRUE(digits.open(QIODevice::WriteOnly));
    // The text starts with the two letters of a BMP header, but no usable picture data follows.
    digits.write("BM this is no picture");
}

TEST(SessionSchemes, AnUnknownSchemeStartsWithTheBuiltInPictures) {
    SessionPlace place;
    const auto session = place.makeSession({"SchemeName=Gone"});
    EXPECT_EQ(session->SchemeName(), "default");
    // The built-in look stands first in the list although it has no folder here; the stored name
    // Gone is not added.
    EXPECT_EQ(session->SchemeList(), QStringList({"default", "Test"}));
    EXPECT_EQ(session->DigitBitmap.size(), QSize(266, 41));
    EXPECT_EQ(session->DigitCopy.size(), QSize(266, 41));
    EXPECT_EQ(session->ButtonBitmap.size(), QSize(219, 565));
    EXPECT_EQ(session->Cells[cell::DigitBitmap], (CellRect{0, 0, 266, 41}));
}

TEST(SessionSchemes, ADamagedSavedSchemeStartsWithTheBuiltInLook) {
    SessionPlace place;
    addBrokenScheme(place);
    QStringList errors;
    SessionDialogs dialogs;
    dialogs.showError = [&](const QString& text) { errors << text; };
    const auto session = place.makeSession({"SchemeName=Broken"}, dialogs);
    EXPECT_EQ(session->SchemeName(), "default");
    EXPECT_EQ(session->DigitBitmap.size(), QSize(266, 41));
    // Damage in the saved scheme is told through showError and the start goes on, while
    // SelectScheme throws for the same damage.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("digitals.bmp"))) << errors[0].toStdString();
}

TEST(SessionSchemes, SelectSchemeSwitchesAndRepaints) {
    SessionPlace place;
    addBrokenScheme(place);
    const auto session = place.makeSession({"SchemeName=default", "Credits=42"});
    // The positions matter below: 0 is default, 1 is Broken and 2 is Test.
    ASSERT_EQ(session->SchemeList(), QStringList({"default", "Broken", "Test"}));
    PaintBox box(QSize(170, 41), kCreditColour);
    session->AttachBoxes(&box, nullptr, nullptr, nullptr);

    EXPECT_TRUE(session->SelectScheme(2));
    EXPECT_EQ(session->SchemeName(), kTestScheme);
    EXPECT_EQ(readCreditMeter(box.image(), kCreditColour.rgb()), "     42");
    // The digits' black is the credit box's colour.
    EXPECT_EQ(session->DigitCopy.pixel(1, 1), kCreditColour.rgb());

    // The scheme in use: nothing changes, nothing is painted.
    session->Credits = 7;
    EXPECT_FALSE(session->SelectScheme(2));
    EXPECT_EQ(readCreditMeter(box.image(), kCreditColour.rgb()), "     42");

    // A damaged scheme is refused and the current one stays.
    EXPECT_THROW(session->SelectScheme(1), SchemeBitmapError);
    EXPECT_EQ(session->SchemeName(), kTestScheme);
    // Glyph 1 covers x = 25 to 49, and row 20 is below its black corner, so this pixel still has
    // the Test scheme's digit colour.
    EXPECT_EQ(session->DigitBitmap.pixel(30, 20), digitColour(1));

    EXPECT_TRUE(session->SelectScheme(0));
    EXPECT_EQ(session->SchemeName(), "default");
    EXPECT_EQ(session->DigitBitmap.size(), QSize(266, 41));
}

TEST(SessionSounds, EverySoundOfTheTablesIsBuiltIn) {
    ensureBuiltinResources();
    const QStringList names = allSoundNames();
    EXPECT_EQ(names.size(), 5 + 18);
    for (const QString& name : names) {
        EXPECT_TRUE(QFile::exists(builtinSoundPath(name))) << name.toStdString();
    }
}

TEST(SessionSounds, EffectsAndTonesByNumber) {
    SessionPlace place;
    const auto session = place.makeSession();
    place.sound.events.clear();
    // 0 stops the sound, 1 to 5 play one effect each, and 6 and -1 leave no event. For the tones 0
    // stops too, and 19 is ignored.
    for (const int id : {0, 1, 2, 3, 4, 5, 6, -1}) {
        session->PlayEffect(id);
    }
    for (const int id : {1, 9, 18, 19, 0}) {
        session->PlayTone(id);
    }
    EXPECT_EQ(place.sound.events, QStringList({"stop", "Snd1", "Snd4", "Snd5", "Snd6", "Snd12",
                                               "Base01", "Base09", "Base18", "stop"}));
    // With Sound off even the stop of effect 0 is not sent, so the count stays at the ten events
    // above.
    session->Sound = false;
    session->PlayEffect(5);
    session->PlayTone(3);
    session->PlayEffect(0);
    session->ShowAbout();
    EXPECT_EQ(place.sound.events.size(), 10);
}

TEST(SessionDialogs, OpenAfterTheActionSound) {
    SessionPlace place;
    QStringList opened;
    SessionDialogs dialogs;
    // Each handler notes the last sound at the moment it opens, so a sound played only afterwards
    // would not appear in the text.
    dialogs.about = [&] { opened << QStringLiteral("about:") + place.sound.events.last(); };
    dialogs.gameHelp = [&] { opened << QStringLiteral("help:") + place.sound.events.last(); };
    dialogs.statistics = [&] { opened << QStringLiteral("stats:") + place.sound.events.last(); };
    const auto session = place.makeSession({}, dialogs);
    session->ShowAbout();
    session->ShowGameHelp();
    session->ShowStatistics();
    EXPECT_EQ(opened, QStringList({"about:Snd5", "help:Snd5", "stats:Snd5"}));
}

} // namespace
} // namespace vexley::test
