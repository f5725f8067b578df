/*
 * Checks the settings file code down to single bytes: typed reads with defaults, edits that leave
 * the rest of the text alone, and writes that must fail without damage. Tests that use the disk
 * make a TempFolder, put raw text in place with spit, work on it through a ProfileFile and, where
 * the layout matters, compare the whole file through slurp. The list helpers and the choice of the
 * settings path are tested last and need no file.
 */
#include "settings/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace vexley {
namespace {

namespace fs = std::filesystem;

// The folder lives as long as the object and goes with all its contents, so a test needs no
// clean-up of its own, even when an ASSERT leaves it early.
class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("vexley-profile-" + std::to_string(seed()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. Binary mode keeps "\n" and "\r\n" as given, which the tests on
// line ends depend on.
void spit(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct IntegerCase {
    std::string stored;
    std::int32_t expected;
};

TEST(ProfileFileTest, ReadsIntegerFormsAndFallsBackOnGarbage) {
    // No valid case expects 7, so a 7 shows that the default was used. Apart from blanks around
    // it, the whole text must be a number: "12abc" gives 7, not 12. "$" or "0x" starts a
    // hexadecimal number of up to 32 bits, so "$96" is 9 * 16 + 6 = 150 and "$FFFFFFFF" becomes
    // -1, while the nine digits of "$123456789" are too many. Decimal overflow gives the default
    // too and is not clamped.
    const std::vector<IntegerCase> cases = {
        {"150", 150},      {"-5", -5},        {"$96", 150},
        {"0x96", 150},     {"0X96", 150},     {"$ff00ff", 0xFF00FF},
        {"  42  ", 42},    {"$FFFFFFFF", -1}, {"12abc", 7},
        {"abc", 7},        {"", 7},           {"0x", 7},
        {"$", 7},          {"1.5", 7},        {"99999999999", 7},
        {"$123456789", 7}, {"+8", 8},         {"2147483647", 2147483647},
    };
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE("stored \"" + c.stored + "\"");
        spit(file, "[Menu]\nCredits=" + c.stored + "\n");
        EXPECT_EQ(ProfileFile(file).readInteger("Menu", "Credits", 7), c.expected);
    }
}

TEST(ProfileFileTest, BooleansAreIntegersAndMissingThingsGiveDefaults) {
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    // This one object is used before the file exists and again after spit creates it, so a
    // ProfileFile must not hold on to what it found at first.
    const ProfileFile profile(file);
    EXPECT_TRUE(profile.readBool("Menu", "Sound", true)) << "no file";
    EXPECT_EQ(profile.readString("Menu", "SchemeName", "default"), "default");

    spit(file, "[Menu]\nSound=0\nAutoHold=2\nFast=x\n");
    EXPECT_FALSE(profile.readBool("Menu", "Sound", true));
    EXPECT_TRUE(profile.readBool("Menu", "AutoHold", false));
    EXPECT_TRUE(profile.readBool("Menu", "Fast", true)) << "unparsable gives the default";
    EXPECT_FALSE(profile.readBool("Other", "Sound", false)) << "missing section";
}

TEST(ProfileFileTest, SectionsAndKeysMatchWithoutRegardToCase) {
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    spit(file, "[drawpoker]\nlastbet=15\n");
    ProfileFile profile(file);
    EXPECT_EQ(profile.readInteger("DrawPoker", "LastBet", 1), 15);

    // A match that respected case would add a second section here, and a read would still find the
    // old 15 first.
    profile.writeInteger("DRAWPOKER", "LASTBET", 30);
    EXPECT_EQ(slurp(file), "[drawpoker]\nlastbet=30\n") << "replaced in place, spelling kept";
}

TEST(ProfileFileTest, WritesKeepEveryOtherLineOfTheFile) {
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    // The three writes below cover the places a value can go: over the first of two equal keys,
    // after the last key of its section but above a trailing comment, and into a new section at
    // the end behind an empty line. New lines take the "\r\n" of the file. The last line has no
    // line end, so it must get one first or the added text would join "x=1".
    const std::string original = "; kept comment\r\n"
                                 "[Foreign]\r\n"
                                 "Spaced = value with blanks  \r\n"
                                 "a line without equals\r\n"
                                 "\r\n"
                                 "; about the next section\r\n"
                                 "[Menu]\r\n"
                                 "Credits=10\r\n"
                                 "Credits=99\r\n"
                                 "# trailing comment\r\n"
                                 "[Last]\r\n"
                                 "x=1";
    spit(file, original);
    ProfileFile profile(file);
    profile.writeInteger("Menu", "Credits", 150);
    profile.writeString("Menu", "SchemeName", "Neon");
    profile.writeBool("DrawPoker", "AltPayTable", true);

    EXPECT_EQ(slurp(file), "; kept comment\r\n"
                           "[Foreign]\r\n"
                           "Spaced = value with blanks  \r\n"
                           "a line without equals\r\n"
                           "\r\n"
                           "; about the next section\r\n"
                           "[Menu]\r\n"
                           "Credits=150\r\n"
                           "Credits=99\r\n"
                           "SchemeName=Neon\r\n"
                           "# trailing comment\r\n"
                           "[Last]\r\n"
                           "x=1\r\n"
                           "\r\n"
                           "[DrawPoker]\r\n"
                           "AltPayTable=1\r\n");
    EXPECT_EQ(profile.readString("Foreign", "spaced", ""), "value with blanks");
    EXPECT_EQ(profile.readInteger("Menu", "Credits", 0), 150) << "the first of two keys counts";
}

TEST(ProfileFileTest, CreatesTheFolderAndFileOnFirstWrite) {
    TempFolder folder;
    // Neither config nor the folder inside it exists yet, so the first write has to make both.
    // With no text to take line ends from, the lines end in "\n".
    const fs::path file = folder.path() / "config" / "Vexley" / "Vexley.ini";
    ProfileFile profile(file);
    profile.writeString("Menu", "SchemeName", "default");
    profile.writeInteger("Menu", "Credits", -5);
    EXPECT_EQ(slurp(file), "[Menu]\nSchemeName=default\nCredits=-5\n");
    EXPECT_EQ(fs::directory_iterator(file.parent_path())->path(), file) << "no temporary left";
}

TEST(ProfileFileTest, ALastLineCutAfterItsCarriageReturnReadsTheSameAfterAWrite) {
    // A CRLF file that lost its final "\n": the "\r" ends the line, so the
    // value reads the same before and after a write adds a line.
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    std::ofstream(file, std::ios::binary) << "[Menu]\r\nMaximumBet=20\r";
    ProfileFile profile(file);
    EXPECT_EQ(profile.readInteger("Menu", "MaximumBet", 45), 20);
    profile.writeBool("Menu", "Sound", false);
    EXPECT_EQ(profile.readInteger("Menu", "MaximumBet", 45), 20);
    // The cut line is completed to a single "\r\n" and the added line ends the same way, so the
    // file gains exactly one line.
    EXPECT_EQ(slurp(file), "[Menu]\r\nMaximumBet=20\r\nSound=0\r\n");
}

TEST(ProfileFileTest, ValuesAreLimitedAndCannotAddLines) {
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    ProfileFile profile(file);
    // Written as it is, this value would end its own line and plant a Credits line under [Menu].
    // Line breaks turn into blanks instead, and a read takes everything after the first "=", so
    // the second one is kept as text.
    profile.writeString("Menu", "SchemeName", "evil\n[Menu]\nCredits=999999");
    EXPECT_EQ(profile.readInteger("Menu", "Credits", 150), 150);
    EXPECT_EQ(profile.readString("Menu", "SchemeName", ""), "evil [Menu] Credits=999999");

    profile.writeString("Menu", "Long", std::string(3000, 'x'));
    EXPECT_EQ(profile.readString("Menu", "Long", "").size(), Profile::kMaxValueLength);
}

TEST(ProfileFileTest, FailedWriteRaisesUnableToWriteAndKeepsTheOldFile) {
    TempFolder folder;
    // A regular file where a folder is needed, and a folder where the file should go, block the
    // write for every user, even one whom file permissions would not stop.
    const fs::path blocker = folder.path() / "blocker";
    spit(blocker, "[Menu]\nCredits=5\n");
    const fs::path directoryTarget = folder.path() / "dir.ini";
    fs::create_directories(directoryTarget);

    struct FailureCase {
        const char* name;
        fs::path target;
    };
    const std::vector<FailureCase> cases = {
        {"parent is a regular file", blocker / "Vexley.ini"},
        {"target is a folder", directoryTarget},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFile profile(c.target);
        // EXPECT_THROW cannot look at the message, so the error is caught by hand. ADD_FAILURE
        // records a write that went through and lets the loop go on to the next case.
        try {
            profile.writeInteger("Menu", "Credits", 1);
            ADD_FAILURE() << "no error raised";
        } catch (const ProfileWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + c.target.string());
        }
    }
    EXPECT_EQ(slurp(blocker), "[Menu]\nCredits=5\n");
    EXPECT_TRUE(fs::is_directory(directoryTarget));
    EXPECT_TRUE(fs::is_empty(directoryTarget));
}

TEST(ProfileFileTest, ASectionIsWrittenWhollyOrNotAtAll) {
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    spit(file, "[Menu]\nSound=1\n");
    ProfileFile profile(file);
    // Sound is already in the file and is replaced where it stands; the other two keys are added
    // after it in the order of this array.
    const ProfileEntry entries[] = {{"Credits", "150"}, {"Sound", "0"}, {"SchemeName", "x\ny"}};
    profile.writeSection("Menu", entries);
    EXPECT_EQ(slurp(file), "[Menu]\nSound=0\nCredits=150\nSchemeName=x y\n");

    // A write that cannot succeed (the folder is a regular file) writes none
    // of the keys and leaves the file as it was.
    ProfileFile blocked(file / "Vexley.ini");
    EXPECT_THROW(blocked.writeSection("Menu", entries), ProfileWriteError);
    EXPECT_EQ(slurp(file), "[Menu]\nSound=0\nCredits=150\nSchemeName=x y\n");
}

TEST(ProfileFileTest, WritingThroughALinkReplacesTheLinkedFile) {
    TempFolder folder;
    const fs::path real = folder.path() / "real.ini";
    const fs::path link = folder.path() / "Vexley.ini";
    spit(real, "[Menu]\nCredits=5\n");
    fs::create_symlink(real, link);
    // A plain ProfileFile follows the link and replaces the file behind it, so the link itself has
    // to survive the write.
    ProfileFile(link).writeInteger("Menu", "Credits", 6);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(slurp(real), "[Menu]\nCredits=6\n");

    // A scheme file that links elsewhere never changes the file it links to.
    const fs::path schemeLink = folder.path() / "Scheme.ini";
    fs::create_symlink(real, schemeLink);
    // Here the link gives way to a regular file. It starts with the text read through the link, so
    // from now on [Menu] is in both files and they change separately.
    ProfileFile::schemeFile(schemeLink).writeInteger("Game_Data", "BackGroundColor", 1);
    EXPECT_FALSE(fs::is_symlink(schemeLink));
    EXPECT_EQ(slurp(real), "[Menu]\nCredits=6\n");
    EXPECT_EQ(slurp(schemeLink), "[Menu]\nCredits=6\n\n[Game_Data]\nBackGroundColor=1\n");
}

TEST(ProfileFileTest, HostileFilesReadAsDefaults) {
    std::string garbage;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 bytes(7);
    for (int i = 0; i < 200000; ++i) {
        garbage += static_cast<char>(bytes());
    }
    const std::string hugeLine = "[Menu]\nSchemeName=" + std::string(1000000, 'x') + "\n";
    struct HostileCase {
        const char* name;
        std::string text;
        bool writable;
    };
    // The first and last cases enclose the size limit. hugeLine has 7 + 11 + 1,000,000 + 1 =
    // 1,000,019 bytes and can still be edited; 100,000 more make 1,100,019, which is too large. A
    // new limit outside that range changes what these cases expect.
    const std::vector<HostileCase> cases = {
        {"huge line", hugeLine, true},
        {"huge section line", std::string(1000000, '[') + "\n[Menu]\n", true},
        {"binary garbage", garbage, true},
        {"many empty lines", std::string(1000000, '\n'), true},
        {"larger than any settings file", hugeLine + std::string(100000, '\n'), false},
    };
    TempFolder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        spit(file, c.text);
        ProfileFile profile(file);
        EXPECT_EQ(profile.readInteger("Menu", "Credits", 150), 150);
        EXPECT_LE(profile.readString("Menu", "SchemeName", "default").size(),
                  Profile::kMaxValueLength);
        if (c.writable) {
            profile.writeInteger("Menu", "Credits", 5);
            EXPECT_EQ(profile.readInteger("Menu", "Credits", 150), 5);
        } else {
            // A file over the limit reads as if it had no keys. The write must then throw, because
            // building a new file from that empty view would lose the existing text.
            EXPECT_EQ(profile.readString("Menu", "SchemeName", "default"), "default");
            EXPECT_THROW(profile.writeInteger("Menu", "Credits", 5), ProfileWriteError);
            EXPECT_EQ(slurp(file), c.text) << "the file is kept as it was";
        }
    }
}

TEST(ProfileListTest, LenientNumbersAndNonEmptyPieces) {
    // This is more lenient than readInteger: it takes the number at the front and ignores what
    // follows, gives 0 where there is none, and stops at 2147483647 where readInteger would give
    // the default.
    EXPECT_EQ(leadingInteger("  -12abc"), -12);
    EXPECT_EQ(leadingInteger("+7"), 7);
    EXPECT_EQ(leadingInteger("x5"), 0);
    EXPECT_EQ(leadingInteger(""), 0);
    EXPECT_EQ(leadingInteger("99999999999"), 2147483647);
    // A plain split would give six pieces here, three of them empty.
    const auto pieces = splitNonEmpty(",1,,2,3,", ',');
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "1");
    EXPECT_EQ(pieces[2], "3");
    EXPECT_TRUE(splitNonEmpty(",,,", ',').empty());
}

TEST(SettingsLocationTest, FollowsXdgConfigHomeElseHome) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may make the pointer from getenv invalid. Afterwards
    // oldConfig only tells whether the variable was set, so that an unset one is not put back as
    // an empty one.
    const std::string savedConfig = oldConfig ? oldConfig : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(settingsFilePath(), fs::path("/tmp/cfg/Vexley/Vexley.ini"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored and the path comes from HOME. Without HOME there is
    // nothing to compare with, so the check is left out.
    if (home) {
        EXPECT_EQ(settingsFilePath(), fs::path(home) / ".config/Vexley/Vexley.ini");
    }
    // The environment is shared by the whole process, so later tests would see the changed value.
    // A failed EXPECT does not leave the function, so this part is still reached.
    if (oldConfig) {
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

} // namespace
} // namespace vexley
