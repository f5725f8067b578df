// The game killed under a real process: a player built on the game's own
// session, screen and history (vexley_round_player) is killed at random
// moments (SIGKILL) while it plays, and ended by SIGTERM with a round dealt
// but not drawn; each time the game is started again on the same files. The
// bank it finds is the bank after the last finished round, the history holds
// exactly the rounds that bank counts, and the last round shown is the last
// one in the history.

#include "engine/poker_session.h"
#include "history/round_history.h"
#include "settings/profile_file.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace vexley {
namespace {

constexpr std::int64_t kStartBank = 1'000'000;

class KillTest : public ::testing::Test {
  protected:
    KillTest() {
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
        std::ofstream(settingsFile) << "[Menu]\nCredits=" << kStartBank
                                    << "\nWhichSpeed=2\nFastCredits=1\nAutoHold=1\n"
                                       "ShowMistakes=0\nMaximumBet=45\n";
    }

    void start(QProcess& player, const QStringList& extra) const {
        player.setProcessChannelMode(QProcess::SeparateChannels);
        player.start(QStringLiteral(VEXLEY_ROUND_PLAYER),
                     QStringList{QString::fromStdString(settingsFile), historyFile} + extra);
        ASSERT_TRUE(player.waitForStarted(10'000));
    }

    // The next line the player prints.
    static std::string nextLine(QProcess& player) {
        while (!player.canReadLine()) {
            if (!player.waitForReadyRead(30'000)) {
                return {};
            }
        }
        return player.readLine().trimmed().toStdString();
    }

    // Starts the game again on the files and lets it end at once, then
    // checks the bank, the history and the last round it left.
    std::size_t restartAndCheck(const std::string& when) const {
        QProcess check;
        start(check, {QStringLiteral("0")});
        EXPECT_TRUE(check.waitForFinished(60'000)) << when;
        EXPECT_EQ(check.exitCode(), 0)
            << when << ": " << check.readAllStandardError().toStdString();

        const ProfileFile settings(settingsFile);
        const std::int64_t bank = settings.readInteger("Menu", "Credits", -1);
        const RoundHistory history(historyFile, RoundHistory::Access::ReadOnly);
        const std::vector<RoundRecord> rounds = history.rounds();
        std::int64_t balance = kStartBank;
        for (const RoundRecord& round : rounds) {
            balance += round.win - round.totalBet();
        }
        EXPECT_EQ(bank, balance) << when << ": the bank and the history disagree";
        EXPECT_EQ(settings.readInteger("Menu", "RoundsPlayed", -1),
                  static_cast<std::int64_t>(rounds.size()))
            << when;
        if (!rounds.empty()) {
            std::string cards;
            for (const Card card : rounds.back().finals[0]) {
                cards += (cards.empty() ? "" : ",") + std::to_string(card);
            }
            EXPECT_EQ(settings.readString("DrawPoker", "LastDrawn1", ""), cards) << when;
        }
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("config")))
                        .entryList({QStringLiteral("Vexley.ini.tmp-*")}, QDir::Files)
                        .isEmpty())
            << when;
        return rounds.size();
    }

    QTemporaryDir dir;
    const std::string settingsFile =
        dir.filePath(QStringLiteral("config/Vexley.ini")).toStdString();
    const QString historyFile = dir.filePath(QStringLiteral("data/history.sqlite"));
};

TEST_F(KillTest, AKillAtAnyMomentLeavesTheBankOfTheLastFinishedRoundAndItsHistory) {
    std::mt19937 random(20261216u);
    const char* text = std::getenv("VEXLEY_FAULT_KILLS");
    const int kills = text && std::atoi(text) > 0 ? std::atoi(text) : 12;
    std::size_t stored = 0;
    long long lastSettled = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess player;
        start(player, {QStringLiteral("-1")});
        // Once it plays, a random moment within the next rounds.
        const std::string first = nextLine(player);
        ASSERT_EQ(first.rfind("settled ", 0), 0u) << first;
        QThread::usleep(std::uniform_int_distribution<unsigned long>(0, 150'000)(random));
        player.kill();
        ASSERT_TRUE(player.waitForFinished(10'000));
        for (std::string line = first; !line.empty();
             line = player.canReadLine() ? player.readLine().trimmed().toStdString()
                                         : std::string()) {
            std::sscanf(line.c_str(), "settled %*s %lld", &lastSettled);
        }
        const std::size_t count = restartAndCheck("kill " + std::to_string(kill));
        ASSERT_GE(count, static_cast<std::size_t>(lastSettled)) << "a settled round was lost";
        ASSERT_GT(count, stored);
        stored = count;
    }
    std::printf("%d kills: %zu rounds played; after each the bank was the bank of the last "
                "finished round and agreed with the history\n",
                kills, stored);
}

TEST_F(KillTest, ARoundEndedBySigtermBeforeItsDrawIsVoid) {
    QProcess player;
    start(player, {QStringLiteral("3"), QStringLiteral("wait")});
    std::string line;
    for (line = nextLine(player); line.rfind("dealt ", 0) != 0 && !line.empty();
         line = nextLine(player)) {
    }
    long long bankBeforeBet = -1;
    long long rounds = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "dealt %lld %lld", &bankBeforeBet, &rounds), 2) << line;
    player.terminate();
    ASSERT_TRUE(player.waitForFinished(30'000));
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);

    EXPECT_EQ(restartAndCheck("SIGTERM"), 3u);
    const ProfileFile settings(settingsFile);
    EXPECT_EQ(settings.readInteger("Menu", "Credits", -1), bankBeforeBet);
    EXPECT_EQ(rounds, 3);
    std::printf("SIGTERM with 45 credits bet and the cards dealt: the bank was %lld before the "
                "bet and %lld after the restart; the history holds the 3 rounds drawn\n",
                bankBeforeBet, static_cast<long long>(settings.readInteger("Menu", "Credits", -1)));
}

} // namespace
} // namespace vexley
