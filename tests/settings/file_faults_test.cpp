// Faults on the player's settings file: a read-only file system, a full one,
// and the program killed at random moments while it writes. The file is
// always the old one or the new one, never cut short or mixed; a write that
// cannot be made raises "Unable to write to <path>" and leaves the old file.
//
// The read-only and full file systems are small tmpfs mounts made by the
// test; where mounting is not permitted those tests are skipped.

#include "engine/poker_session.h"
#include "settings/profile_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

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

void expectUnableToWrite(const std::function<void()>& write, const fs::path& file) {
    try {
        write();
        ADD_FAILURE() << "the write did not fail";
    } catch (const ProfileWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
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

    expectUnableToWrite([&] { settings.writeInteger("Menu", "Credits", 99); }, file);
    pokerSession record(settings);
    record.selectGame(0);
    record.restoreLastRound();
    expectUnableToWrite([&] { record.saveLastRound(45); }, file);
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
                        file);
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
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename() != "Vexley.ini") {
                fs::remove(entry.path());
            }
        }
    }
    std::printf("%d kills: the settings file was whole every time; %d temporary files were left "
                "beside it\n",
                kills, strays);
}

} // namespace
} // namespace vexley
