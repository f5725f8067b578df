// Two copies of the game started together and dealing in the same clock
// second get different cards.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Deal {
    long long second = 0;
    std::string cards;
};

using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;

Pipe startDealer(long long dealAtMs) {
    const std::string command = std::string(DEAL_ONCE_PROGRAM) + " " + std::to_string(dealAtMs);
    return Pipe(popen(command.c_str(), "r"), &pclose);
}

Deal readDeal(Pipe& pipe) {
    char line[128] = {};
    Deal deal;
    if (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        const std::string text(line);
        const std::size_t blank = text.find(' ');
        deal.second = std::stoll(text.substr(0, blank));
        deal.cards = text.substr(blank + 1, text.find('\n') - blank - 1);
    }
    EXPECT_EQ(pclose(pipe.release()), 0);
    return deal;
}

TEST(SameSecondDeals, TwoProgramsDealingAtOnceGetDifferentCards) {
    using namespace std::chrono;
    // Both programs start now and deal a quarter of a second into the
    // second after next; should a loaded machine push one of them past the
    // second, they try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const long long nowMs =
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        const long long dealAtMs = (nowMs / 1'000 + 2) * 1'000 + 250;
        Pipe first = startDealer(dealAtMs);
        Pipe second = startDealer(dealAtMs);
        ASSERT_TRUE(first && second);
        const Deal a = readDeal(first);
        const Deal b = readDeal(second);
        ASSERT_FALSE(a.cards.empty());
        ASSERT_FALSE(b.cards.empty());
        if (a.second != b.second) {
            continue;
        }
        std::printf("dealt in second %lld: %s | %s\n", a.second, a.cards.c_str(), b.cards.c_str());
        EXPECT_NE(a.cards, b.cards);
        return;
    }
    FAIL() << "the two programs never dealt in the same second";
}

} // namespace
