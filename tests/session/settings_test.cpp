// The [Menu] settings through the session: what a stored file starts with,
// what is written back at exit, and what a failed write does.

#include "engine/game_catalogue.h"
#include "tests/session/session_fixture.h"

#include "settings/profile_file.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace vexley::test {
namespace {

struct StoredCase {
    // Also the last part of the test's name, so GoogleTest needs it unique and free of spaces and
    // punctuation.
    const char* name;
    QStringList stored;
    std::function<void(const TCorvishSession&)> check;
    // Without this GoogleTest would print the bytes of the struct when a case fails.
    friend void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }
};

class StoredSettings : public ::testing::TestWithParam<StoredCase> {};

// makeSession writes the stored lines to the file, then the session reads them, so the check sees
// the values after the session's own corrections.
TEST_P(StoredSettings, StartsWithTheRuleApplied) {
    SessionPlace place;
    const auto session = place.makeSession(GetParam().stored);
    GetParam().check(*session);
}

// A refused value falls back to the default of the Empty case, not to the nearest limit:
// Credits=-5 gives 150 although 0 is allowed, and CreditValue=-1 gives 1 although 0 is allowed.
// CreditValue=258 has the low byte 2, which would be a valid value, so the expected 1 shows that
// the number is not cut to a byte.
INSTANTIATE_TEST_SUITE_P(
    Menu, StoredSettings,
    ::testing::Values(StoredCase{"Empty",
                                 {},
                                 [](const TCorvishSession& s) {
                                     // makeSession still adds SchemeName=Test; the other keys are
                                     // absent, so these are the defaults.
                                     EXPECT_EQ(s.Credits, 150);
                                     EXPECT_EQ(s.WhichSpeed, 2);
                                     EXPECT_EQ(s.CreditValue, 1);
                                     EXPECT_EQ(s.LastGame, 0);
                                     EXPECT_TRUE(s.Sound);
                                     EXPECT_TRUE(s.UhOhhSound);
                                     EXPECT_FALSE(s.FastCredits);
                                     EXPECT_TRUE(s.AutoHold);
                                     EXPECT_FALSE(s.ShowMistakes);
                                     EXPECT_EQ(s.MaximumBet, 45);
                                     EXPECT_TRUE(s.Bet1PerHand);
                                     EXPECT_EQ(s.WinMeter, 0);
                                     EXPECT_FALSE(s.DealReady);
                                 }},
                      StoredCase{"NegativeCredits",
                                 {"Credits=-5"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.Credits, 150); }},
                      StoredCase{"ZeroCredits",
                                 {"Credits=0"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.Credits, 0); }},
                      StoredCase{"DollarHexCredits",
                                 {"Credits=$96"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.Credits, 150); }},
                      StoredCase{"ZeroXHexCredits",
                                 {"credits=0x96"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.Credits, 150); }},
                      StoredCase{"UnreadableCredits",
                                 {"Credits=12abc"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.Credits, 150); }},
                      StoredCase{"CreditValueSeven",
                                 {"CreditValue=7"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.CreditValue, 1); }},
                      StoredCase{"CreditValueWrapsNot",
                                 {"CreditValue=258"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.CreditValue, 1); }},
                      StoredCase{"CreditValueNegative",
                                 {"CreditValue=-1"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.CreditValue, 1); }},
                      StoredCase{"CreditValueNickel",
                                 {"CreditValue=0"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.CreditValue, 0); }},
                      StoredCase{"SpeedNine",
                                 {"WhichSpeed=9"},
                                 [](const TCorvishSession& s) {
                                     EXPECT_EQ(s.WhichSpeed, 2);
                                     // The button follows the corrected speed 2, not the stored 9:
                                     // slot 2 of page 7 holds the fast button.
                                     EXPECT_EQ(s.ButtonPages[7][2], button::SpeedFast);
                                 }},
                      StoredCase{"SpeedSlow",
                                 {"WhichSpeed=0"},
                                 [](const TCorvishSession& s) {
                                     EXPECT_EQ(s.WhichSpeed, 0);
                                     // The speed button sits in slot 2 of several pages, and all
                                     // of them must follow the setting.
                                     for (const int page : kSpeedPages) {
                                         EXPECT_EQ(s.ButtonPages[page][2], button::SpeedSlow)
                                             << page;
                                     }
                                     // Slot 2 of these pages holds 0 and is left alone by the
                                     // speed setting.
                                     EXPECT_EQ(s.ButtonPages[3][2], 0);
                                     EXPECT_EQ(s.ButtonPages[5][2], 0);
                                 }},
                      // A game of the menu's second page is kept; an id no
                      // game has falls back to the first.
                      StoredCase{"LastGameTwelve",
                                 {"LastGame=12"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.LastGame, 12); }},
                      StoredCase{"LastGameForty",
                                 {"LastGame=40"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.LastGame, 0); }},
                      StoredCase{"LastGameEight",
                                 {"LastGame=8"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.LastGame, 8); }},
                      StoredCase{"BothPlayModes",
                                 {"AutoHold=1", "ShowMistakes=1"},
                                 [](const TCorvishSession& s) {
                                     // The two modes exclude each other, and AutoHold wins when
                                     // both are stored.
                                     EXPECT_TRUE(s.AutoHold);
                                     EXPECT_FALSE(s.ShowMistakes);
                                 }},
                      StoredCase{"ShowMistakesAlone",
                                 {"AutoHold=0", "ShowMistakes=5"},
                                 [](const TCorvishSession& s) {
                                     EXPECT_FALSE(s.AutoHold);
                                     // With AutoHold off the mode stands; the 5 shows that a
                                     // number other than 1 can count as true.
                                     EXPECT_TRUE(s.ShowMistakes);
                                 }},
                      StoredCase{"RoundChainASeal",
                                 {"RoundChain=0123456789abcdef0123456789abcdef"},
                                 [](const TCorvishSession& s) {
                                     EXPECT_EQ(s.RoundChain, "0123456789abcdef0123456789abcdef");
                                 }},
                      // Anything but 32 lower-case hexadecimal digits is no seal.
                      StoredCase{"RoundChainNotASeal",
                                 {"RoundChain=0123456789ABCDEF0123456789abcdef"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.RoundChain, ""); }},
                      StoredCase{"MaximumBetTwenty",
                                 {"MaximumBet=20"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.MaximumBet, 20); }},
                      StoredCase{"MaximumBetBeyondTheTables",
                                 {"MaximumBet=500"},
                                 [](const TCorvishSession& s) { EXPECT_EQ(s.MaximumBet, 45); }},
                      StoredCase{"SchemeNameInOtherCase",
                                 {"SchemeName=tEsT"},
                                 [](const TCorvishSession& s) {
                                     // The name is matched without regard to case and then takes
                                     // the folder's spelling, Test instead of tEsT.
                                     EXPECT_EQ(s.SchemeName(), kTestScheme);
                                     EXPECT_EQ(s.DigitBitmap.pixel(30, 20), digitColour(1));
                                 }},
                      StoredCase{"BooleansOff",
                                 {"Sound=0", "UhOhhSound=0", "FastCredits=$1", "Bet1PerHand=0"},
                                 [](const TCorvishSession& s) {
                                     EXPECT_FALSE(s.Sound);
                                     EXPECT_FALSE(s.UhOhhSound);
                                     EXPECT_TRUE(s.FastCredits);
                                     EXPECT_FALSE(s.Bet1PerHand);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionSettings, ExitWritesTheTwelveKeysInOrderThenTheTrainersKey) {
    SessionPlace place;
    {
        // The session writes its settings when it is destroyed at the end of this block.
        // MaximumBet=0 and the two play modes at once are corrected at the start, and the
        // corrected values, 45 and ShowMistakes=0, are what is saved.
        auto session = place.makeSession({"AutoHold=1", "ShowMistakes=1", "MaximumBet=0"});
        // Plain fields are assigned here, which writes nothing, so the file must get these values
        // from the exit.
        session->Credits = 1234;
        session->WhichSpeed = 0;
        session->CreditValue = 2;
        session->LastGame = 2;
        session->Sound = false;
        session->FastCredits = true;
        session->Bet1PerHand = false;
        // The keys of a new file come in the order they are written.
        QFile::remove(QString::fromStdString(place.files().settingsFile.string()));
    }
    // Twelve keys run from Credits to Bet1PerHand; PerfectPlay, RoundsPlayed and RoundChain
    // follow. With the old file removed, its line order cannot hide the order of the writes.
    EXPECT_EQ(
        place.settingsKeys(),
        QStringList({"Credits", "WhichSpeed", "CreditValue", "LastGame", "Sound", "UhOhhSound",
                     "FastCredits", "AutoHold", "ShowMistakes", "SchemeName", "MaximumBet",
                     "Bet1PerHand", "PerfectPlay", "RoundsPlayed", "RoundChain"}));
    const ProfileFile file(place.files().settingsFile);
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "1234");
    EXPECT_EQ(file.readString("Menu", "WhichSpeed", ""), "0");
    EXPECT_EQ(file.readString("Menu", "CreditValue", ""), "2");
    EXPECT_EQ(file.readString("Menu", "LastGame", ""), "2");
    EXPECT_EQ(file.readString("Menu", "Sound", ""), "0");
    EXPECT_EQ(file.readString("Menu", "FastCredits", ""), "1");
    EXPECT_EQ(file.readString("Menu", "ShowMistakes", ""), "0");
    EXPECT_EQ(file.readString("Menu", "PerfectPlay", ""), "0");
    EXPECT_EQ(file.readString("Menu", "SchemeName", ""), "Test");
    EXPECT_EQ(file.readString("Menu", "MaximumBet", ""), "45");
    EXPECT_EQ(file.readString("Menu", "Bet1PerHand", ""), "0");

    // A new session reads back what the last one wrote.
    place.writeSettings({});
    {
        // makeSession writes the file anew, so the values saved above are handed over again as
        // lines.
        auto session = place.makeSession({"Credits=1234", "WhichSpeed=0", "CreditValue=2",
                                          "LastGame=2", "Sound=0", "FastCredits=1"});
        EXPECT_EQ(session->Credits, 1234);
        EXPECT_EQ(session->CreditValue, 2);
        EXPECT_EQ(session->GameName(-1), "Bonus Deluxe");
    }
}

TEST(SessionSettings, TheSettingsFileLivesUnderTheConfigurationFolder) {
    SessionPlace place;
    // The variable belongs to the whole process, so it is put back before anything is checked. A
    // null value means it was not set, and then it is removed rather than set to an empty string.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", place.path(QStringLiteral("config")).toUtf8());
    const std::filesystem::path settings = settingsFilePath();
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
    EXPECT_EQ(settings, place.files().settingsFile);
}

TEST(SessionSettings, AFailedWriteAtExitIsShown) {
    SessionPlace place;
    // The list and the dialogs are declared before the session because showError is still called
    // while the session is being destroyed.
    QStringList errors;
    SessionDialogs dialogs;
    dialogs.showError = [&](const QString& text) { errors << text; };
    {
        auto session = place.makeSession({}, dialogs);
        // The settings folder turns into a file: the write cannot succeed.
        QDir(place.path(QStringLiteral("config/Vexley"))).removeRecursively();
        // Declared after the session, so it is closed first, and the plain file stands in place of
        // the folder when the session saves.
        QFile blocker(place.path(QStringLiteral("config/Vexley")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Unable to write to ")))
        << errors[0].toStdString();
}

TEST(SessionSettings, AFailedSaveKeepsTheOldFileWholeAndNamesIt) {
    SessionPlace place;
    QStringList errors;
    SessionDialogs dialogs;
    dialogs.showError = [&](const QString& text) { errors << text; };
    const QString path = QString::fromStdString(place.files().settingsFile.string());
    QByteArray before;
    {
        auto session = place.makeSession({"Credits=77"}, dialogs);
        // These values differ from the stored ones, so a save that got through would change the
        // file.
        session->Credits = 5;
        session->Sound = false;
        // The file grows past the size the game rewrites: the save must fail.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("[Padding]\n");
        // kMaxFileSize bytes of padding come on top of what is there, so the file is over the
        // limit whatever its earlier size.
        file.write(QByteArray(int(ProfileFile::kMaxFileSize), ';'));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Taken before the session ends; the save at the closing brace must leave these bytes as
        // they are.
        before = file.readAll();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared as a truth value so that a failure does not print the whole padded file.
    EXPECT_TRUE(file.readAll() == before) << "no key of the save reached the file";
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Unable to write to ") + path +
                             QStringLiteral(": the bank will not be kept after the game closes"));
}

// A change is written when it is made. The bank written meanwhile is the
// bank of the last finished round: a bet on the table still counts as the
// bank's, a win counts from the moment its round is settled, and a round the
// program ends under before its draw gives its bet back.
TEST(SessionSettings, ChangesAreWrittenWhenMadeWithTheBankOfTheLastFinishedRound) {
    SessionPlace place;
    auto session = place.makeSession({"Credits=100", "Sound=1", "RoundsPlayed=7"});
    // One reader serves the whole test: each readString below sees the file as it is at that
    // moment.
    const ProfileFile file(place.files().settingsFile);
    // Credits drops to 55, but the bank on record stays 100 while the round is open.
    session->TakeBet(45);
    session->SetSound(false);
    EXPECT_EQ(file.readString("Menu", "Sound", ""), "0");
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "100");

    EXPECT_EQ(session->SettleRound(120), 0);
    // The settled bank is 100 - 45 + 120 = 175. It is in the file after this change although the
    // win has not yet been counted up into Credits.
    session->SetFastCredits(true);
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "175");
    EXPECT_EQ(file.readString("Menu", "RoundsPlayed", ""), "8");
    // The count-up brings Credits from 55 to 175, where it meets the bank on record; the win must
    // not be added to that bank a second time.
    session->CountUpWin(120);
    EXPECT_EQ(session->Credits, 175);
    EXPECT_EQ(session->BankOfRecord(), 175);

    session->TakeBet(30);
    // Credits is down to 145 with the bet taken, yet the exit writes 175, since the round was not
    // settled.
    session.reset(); // the program ends with the round on the table
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "175");
}

// A settings file the game cannot write, or will not read, is told once when
// the game starts; the changes and the exit of the run then say nothing more.
TEST(SessionSettings, AnUnwritableOrOversizedFileIsToldOnceAtStart) {
    struct Case {
        const char* name;
        std::function<QString(SessionPlace&)> spoil; // answers the path told
        // The %1 in this text stands for the path that spoil answers: the folder in the first
        // case, the file in the second.
        const char* told;
    };
    const Case cases[] = {
        {"folder under a file",
         [](SessionPlace& place) {
             // A plain file takes the folder's place, so no settings file can be made under it.
             const QString folder = place.path(QStringLiteral("config/Vexley"));
             QDir(folder).removeRecursively();
             QFile blocker(folder);
             blocker.open(QIODevice::WriteOnly);
             return folder;
         },
         "Settings cannot be saved: %1 is read-only; the bank will not be kept after the game "
         "closes"},
        {"over the size limit",
         [](SessionPlace& place) {
             // The stored 77 shows whether the file was read: the session must start with 150
             // credits instead.
             place.writeSettings({"Credits=77"});
             const QString path = QString::fromStdString(place.files().settingsFile.string());
             QFile file(path);
             file.open(QIODevice::Append);
             file.write(QByteArray(int(ProfileFile::kMaxFileSize), ';'));
             return path;
         },
         "The settings file %1 is larger than 1 MB: it was not read and is left as it is, and "
         "settings cannot be saved; the bank will not be kept after the game closes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionPlace place;
        const QString path = c.spoil(place);
        QFile file(QString::fromStdString(place.files().settingsFile.string()));
        // In the first case the file cannot be opened and both snapshots are empty; in the second
        // they hold the whole oversized file.
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The same object is opened again below, and QFile refuses to open a file that is already
        // open.
        file.close();
        QStringList errors;
        SessionDialogs dialogs;
        dialogs.showError = [&](const QString& text) { errors << text; };
        {
            // Built directly because makeSession would write the settings file first and replace
            // the oversized one with a small one.
            TCorvishSession session(place.files(), place.pause, place.sound, dialogs);
            EXPECT_EQ(session.Credits, 150);
            // These changes and the finished round would otherwise reach the file; after the
            // message at the start they must stay silent.
            session.SetSound(false);
            session.NextSpeed();
            session.TakeBet(45);
            session.SettleRound(0);
        }
        // Checked after the session is gone, so a message from the exit would show up as a second
        // entry.
        EXPECT_EQ(errors, QStringList{QString::fromLatin1(c.told).arg(path)});
        const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        EXPECT_TRUE(after == before);
    }
}

TEST(SessionSettings, GameNames) {
    SessionPlace place;
    auto session = place.makeSession({"LastGame=5"});
    // Ids run from 0 to gameCount() - 1. One past the end and -2 give an empty name, while -1
    // stands for the current game, here LastGame=5.
    EXPECT_EQ(session->GameName(0), "Jacks or Better");
    EXPECT_EQ(session->GameName(8), "Super Aces Bonus");
    EXPECT_EQ(session->GameName(-1), "Double Double Bonus");
    EXPECT_EQ(session->GameName(9), "Aces and Faces");
    EXPECT_EQ(session->GameName(gameCount()), "");
    EXPECT_EQ(session->GameName(-2), "");
}

} // namespace
} // namespace vexley::test
