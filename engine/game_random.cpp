#include "engine/game_random.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <system_error>
#include <utility>

#include <sys/random.h>

namespace vexley {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15u;

// SplitMix64's output function: a bijection of 64-bit words in which every
// input bit changes about half of the output bits.
constexpr std::uint64_t scramble(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// The words of a SplitMix64 sequence started at `key`.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t key) : x_(key) {}
    std::uint64_t next() { return scramble(x_ += kGolden); }

  private:
    std::uint64_t x_;
};

// xoshiro256** has one state it cannot leave: all zero.
void avoidZero(std::array<std::uint64_t, 4>& state) {
    if ((state[0] | state[1] | state[2] | state[3]) == 0) {
        state[0] = kGolden;
    }
}

} // namespace

GameRandom::GameRandom() : GameRandom(entropySeed(), &GameRandom::steadyNanoseconds) {}

GameRandom::GameRandom(const Seed& seed, NanoClock clock) : clock_(std::move(clock)) {
    // The seed is spread through SplitMix64 so that a small seed (a
    // simulation's 1, 2, 3 ...) still fills the whole state.
    std::uint64_t chain = 0;
    for (std::size_t i = 0; i < state_.size(); ++i) {
        chain = scramble(chain ^ seed[i]);
        state_[i] = SplitMix64(chain).next();
    }
    avoidZero(state_);
}

GameRandom::Seed GameRandom::entropySeed() {
    Seed seed{};
    auto* bytes = reinterpret_cast<unsigned char*>(seed.data());
    std::size_t filled = 0;
    while (filled < sizeof seed) {
        const ssize_t got = getrandom(bytes + filled, sizeof seed - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
    return seed;
}

std::int64_t GameRandom::steadyNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void GameRandom::beginDeal() {
    ++deals_;
    // The counter keeps two deals at one clock reading apart: without it the
    // same words would be mixed in twice and cancel out.
    mixIn(scramble(scramble(static_cast<std::uint64_t>(clock_())) ^ deals_));
}

void GameRandom::mixIn(std::uint64_t key) {
    SplitMix64 words(key);
    for (std::uint64_t& word : state_) {
        word ^= words.next();
    }
    avoidZero(state_);
}

std::int32_t GameRandom::randomBelow(std::int32_t n) {
    if (n <= 0) {
        return 0;
    }
    const std::uint32_t drawn = boundedBelow<std::uint32_t, std::uint64_t>(
        static_cast<std::uint32_t>(n), [this] { return static_cast<std::uint32_t>(next() >> 32); });
    return static_cast<std::int32_t>(drawn);
}

std::uint64_t GameRandom::next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

} // namespace vexley
