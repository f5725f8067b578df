// Faults on the player's settings file: a read-only file system, a full one,
// and the program killed at random moments while it writes. The file is
// always the old one or the new one, never cut short or mixed; a write that
// cannot be made raises "Unable to write to <path>" and leaves the old file.
//
// The read-only and full file systems are small tmpfs mounts made by the
// test; where mounting is not permitted those tests are skipped.

#include "engine/poker_session.h"
#include "settings/profile_file.h"
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vexley {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files in the folder other than the settings file: what a fault left behind.
int strayFiles(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename() != "Vexley.ini" ? 1 : 0;
    }
    return count;
}

class Folder {
  public:
    Folder() {
        std::string name = (fs::temp_directory_path() / "vexley-faults-XXXXXX").string();
        path_ = ::mkdtemp(name.data());
    }
    ~Folder() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Mounts a tmpfs of `kilobytes` on the folder; false when not permitted.
    bool mountSmallDisk(int kilobytes) {
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        return mounted_;
    }
    bool remountReadOnly() {
        return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
    bool mounted_ = false;
};

void expectUnableToWrite(const std::function<void()>& write, const fs::path& file,
                         const std::string& reason) {
    try {
        write();
        ADD_FAILURE() << "the write did not fail";
    } catch (const ProfileWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string() + ": " + reason);
    }
}

// A small disk holding a settings file with 150 credits.
class SmallDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!folder.mountSmallDisk(64)) {
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        }
        settings.writeInteger("Menu", "Credits", 150);
        old = slurp(file);
    }

    Folder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    ProfileFile settings{file};
    std::string old;
};

TEST_F(SmallDisk, ReadOnlyKeepsTheOldFile) {
    ASSERT_TRUE(folder.remountReadOnly());

    expectUnableToWrite([&] { settings.writeInteger("Menu", "Credits", 99); }, file,
                        "the disk is read-only");
    pokerSession record(settings);
    record.selectGame(0);
    record.restoreLastRound();
    expectUnableToWrite([&] { record.saveLastRound(45); }, file, "the disk is read-only");
    EXPECT_EQ(slurp(file), old);
    EXPECT_EQ(settings.readInteger("Menu", "Credits", 0), 150);
    EXPECT_EQ(strayFiles(folder.path()), 0);
}

TEST_F(SmallDisk, FullKeepsTheOldFileAndLeavesNothingBehind) {
    {
        // Fill the disk to the last byte.
        std::ofstream filler(folder.path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    expectUnableToWrite([&] { settings.writeString("Menu", "SchemeName", std::string(1500, 's')); },
                        file, "the disk is full");
    // The settings file as the game writes it says what that costs.
    SettingsStore store(file);
    expectUnableToWrite([&] { store.writeString("Menu", "SchemeName", std::string(1500, 't')); },
                        file, "the disk is full; the bank will not be kept after the game closes");
    EXPECT_EQ(slurp(file), old);
    EXPECT_EQ(strayFiles(folder.path()), 1); // the filler only: no temporary file stays

    // With room again the same write goes through.
    fs::remove(folder.path() / "filler");
    settings.writeString("Menu", "SchemeName", std::string(1500, 's'));
    EXPECT_EQ(settings.readString("Menu", "SchemeName", "").size(), 1500u);
}

// Each state the writer can leave: a 1,500-byte value of one repeated digit.
std::string stateOf(char digit) {
    return "[Menu]\nPayload=" + std::string(1500, digit) + "\n";
}

TEST(FileFaults, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewFile) {
    Folder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    ProfileFile(file).writeString("Menu", "Payload", std::string(1500, '0'));
    std::mt19937 random(20261215u);
    const char* text = std::getenv("VEXLEY_FAULT_KILLS");
    const int kills = text && std::atoi(text) > 0 ? std::atoi(text) : 60;
    int strays = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ProfileFile writer(file);
            for (int i = 1;; ++i) {
                try {
                    writer.writeString("Menu", "Payload",
                                       std::string(1500, static_cast<char>('0' + i % 10)));
                } catch (...) {
                    ::_exit(2);
                }
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(200, 6000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const std::string left = slurp(file);
        bool whole = false;
        for (char d = '0'; d <= '9'; ++d) {
            whole = whole || left == stateOf(d);
        }
        ASSERT_TRUE(whole) << "kill " << kill << " left " << left.size() << " bytes";
        strays += strayFiles(folder.path());
        // The next start clears what the killed writer left.
        EXPECT_EQ(SettingsStore(file).prepare(), "");
        ASSERT_EQ(strayFiles(folder.path()), 0);
    }
    std::printf("%d kills: the settings file was whole every time; %d temporary files were left "
                "beside it and removed at the next start\n",
                kills, strays);
}

// What a start says about each fault a player can leave the settings file
// in; the writes of the run that follows say nothing more and change nothing.
TEST(SettingsAtStart, EachFaultIsToldOnceAndTheFileIsLeftAsItWas) {
    Folder folder;
    const fs::path root = folder.path();
    std::ofstream(root / "plain") << "a file where a folder should be";
    fs::create_directories(root / "folder-for-a-file" / "Vexley.ini");
    fs::create_directories(root / "pipe");
    ASSERT_EQ(::mkfifo((root / "pipe" / "Vexley.ini").c_str(), 0600), 0);
    fs::create_directories(root / "large");
    std::ofstream(root / "large" / "Vexley.ini")
        << "[Menu]\nCredits=77\n;" << std::string(ProfileFile::kMaxFileSize, ';') << '\n';
    const struct {
        const char* name;
        fs::path file;
        std::string told;
    } cases[] = {
        {"writable", root / "new" / "Vexley.ini", ""},
        {"folder under a file", root / "plain" / "Vexley" / "Vexley.ini",
         "Settings cannot be saved: " + (root / "plain" / "Vexley").string() +
             " is read-only; the bank will not be kept after the game closes"},
        {"file is a folder", root / "folder-for-a-file" / "Vexley.ini",
         "Settings cannot be saved: " + (root / "folder-for-a-file" / "Vexley.ini").string() +
             " is not a plain file; the bank will not be kept after the game closes"},
        // Never waited on: neither read nor written.
        {"file is a pipe", root / "pipe" / "Vexley.ini",
         "Settings cannot be saved: " + (root / "pipe" / "Vexley.ini").string() +
             " is not a plain file; the bank will not be kept after the game closes"},
        {"over the size limit", root / "large" / "Vexley.ini",
         "The settings file " + (root / "large" / "Vexley.ini").string() +
             " is larger than 1 MB: it was not read and is left as it is, and settings cannot "
             "be saved; the bank will not be kept after the game closes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = fs::is_regular_file(c.file) ? slurp(c.file) : "";
        SettingsStore settings(c.file);
        EXPECT_EQ(settings.prepare(), c.told);
        EXPECT_EQ(settings.writable(), c.told.empty());
        EXPECT_NO_THROW(settings.writeInteger("Menu", "Credits", 5));
        EXPECT_NO_THROW(settings.writeInteger("Menu", "Credits", 6));
        if (c.told.empty()) {
            EXPECT_EQ(settings.readInteger("Menu", "Credits", 0), 6);
        } else if (fs::is_fifo(c.file)) {
            EXPECT_EQ(settings.readInteger("Menu", "Credits", 0), 0); // the default, at once
        } else if (fs::is_regular_file(c.file)) {
            EXPECT_TRUE(slurp(c.file) == before);
        }
    }
}

// A folder that stops taking writes while the game runs: the first failed
// write says so, the next ones do not until a write goes through again.
TEST(SettingsAtStart, AFaultArisingLaterIsToldOncePerOutage) {
    Folder folder;
    const fs::path settingsFolder = folder.path() / "Vexley";
    SettingsStore settings(settingsFolder / "Vexley.ini");
    ASSERT_EQ(settings.prepare(), "");
    settings.writeInteger("Menu", "Credits", 1);
    const auto block = [&] {
        fs::remove_all(settingsFolder);
        std::ofstream(settingsFolder) << "blocker";
    };
    block();
    EXPECT_THROW(settings.writeInteger("Menu", "Credits", 2), ProfileWriteError);
    EXPECT_NO_THROW(settings.writeInteger("Menu", "Credits", 3));
    fs::remove(settingsFolder);
    settings.writeInteger("Menu", "Credits", 4);
    EXPECT_TRUE(settings.writable());
    // A write that would change nothing leaves the file alone.
    const auto inode = [&] {
        struct stat status {};
        ::stat((settingsFolder / "Vexley.ini").c_str(), &status);
        return status.st_ino;
    };
    const auto written = inode();
    settings.writeInteger("Menu", "Credits", 4);
    EXPECT_EQ(inode(), written);
    block();
    EXPECT_THROW(settings.writeInteger("Menu", "Credits", 5), ProfileWriteError);
}

TEST(SettingsAtStart, TemporaryFilesOfKilledWritesGoAndNothingElse) {
    Folder folder;
    const fs::path file = folder.path() / "Vexley.ini";
    for (const char* name : {"Vexley.ini", "Vexley.ini.tmp-AbC123", "Vexley.ini.tmp-zzzzzz",
                             "Vexley.ini.tmp-notours", "Vexley.ini.bak", "Scheme.ini.tmp-AbC123"}) {
        std::ofstream(folder.path() / name) << "x";
    }
    EXPECT_EQ(SettingsStore(file).prepare(), "");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Scheme.ini.tmp-AbC123", "Vexley.ini",
                                              "Vexley.ini.bak", "Vexley.ini.tmp-notours"}));
}

} // namespace
} // namespace vexley
