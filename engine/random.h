#pragma once

// Where the deal, the draw and the stirring of the decks take their random
// numbers from. The game deals with GameRandom (engine/game_random.h); tests
// that replay a known sequence inject another source.

#include <cstdint>
#include <type_traits>

namespace vexley {

class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // Called at the start of every deal, before its cards are drawn.
    virtual void beginDeal() = 0;

    // A number 0 .. n-1, every one equally likely; 0 when n <= 0.
    virtual std::int32_t randomBelow(std::int32_t n) = 0;
};

// A number 0 .. n-1 from random words of type Word, without the bias of
// `word mod n`: the word scaled by n gives the answer in its high half, and
// the few words whose low half falls below 2^bits mod n are drawn again, so
// every answer is reached by exactly floor(2^bits / n) words. Needs n > 0.
template <typename Word, typename Wide, typename NextWord>
Word boundedBelow(Word n, NextWord&& nextWord) {
    static_assert(std::is_unsigned_v<Word> && std::is_unsigned_v<Wide> &&
                  sizeof(Wide) == 2 * sizeof(Word));
    constexpr int kBits = 8 * sizeof(Word);
    Wide scaled = static_cast<Wide>(static_cast<Wide>(nextWord()) * n);
    auto low = static_cast<Word>(scaled);
    if (low < n) {
        const auto threshold = static_cast<Word>(static_cast<Word>(0u - n) % n); // 2^bits mod n
        while (low < threshold) {
            scaled = static_cast<Wide>(static_cast<Wide>(nextWord()) * n);
            low = static_cast<Word>(scaled);
        }
    }
    return static_cast<Word>(scaled >> kBits);
}

} // namespace vexley
