/*
 * Plays video poker rounds against a simulated clock and adds up what was dealt, bet and won.
 * simulateDeals divides the rounds among a fixed set of streams, runs them on worker threads and
 * merges their tallies once the threads have finished. Within a stream, playStream repeats deal,
 * tally, hold, draw, pay and stir, moving its clock on after each round; the random source reads
 * that same clock. dealNullModel separately counts every five-card set, giving the exact figures
 * that the tallies of fair deals should come close to.
 */
#include "tools/analyze/deal_simulation.h"

#include "engine/evaluation.h"
#include "engine/game_random.h"
#include "engine/hand.h"
#include "engine/random.h"
#include "strategy/derived_advisor.h"
#include "strategy/hold_advisor.h"

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

namespace vexley::analyze {
namespace {

// The phase drawn in playStream runs from 0 to 499, one full period, so the two have to change
// together.
constexpr std::int64_t kTimerMs = 500;

// How the simulated player spaces deals: the gap from one deal to the next
// and how long the round is busy (dealing, holding, drawing, counting)
// before the stirring timer may run.
struct PaceTiming {
    // Gaps run from deal to deal, not from the end of a round, so the busy time lies inside the
    // gap. The stirring timer gets only what is left of it.
    std::int64_t minGapMs;
    std::int64_t maxGapMs;
    std::int64_t minBusyMs;
    std::int64_t maxBusyMs;
};

// The figures are in the order of PaceTiming's fields: gap from and to, busy from and to. For
// Player the shortest gap, 2000 ms, exceeds the longest busy time, 1600 ms, so at least 400 ms
// always remain for stirring.
PaceTiming timingOf(DealPace pace) {
    if (pace == DealPace::Player) {
        return {2'000, 6'000, 800, 1'600};
    }
    // A gap of at most 350 ms is shorter than the 500 ms timer period, so at most one stir falls
    // between two deals, and often none.
    return {100, 350, 0, 0};
}

// Ticks of a timer firing at phase + k * period in the span (from, to].
std::int64_t ticksBetween(std::int64_t from, std::int64_t to, std::int64_t phase) {
    // Counts periods up to t. Integer division rounds towards zero, which would miscount where t
    // is below phase, so a thousand whole periods are added first; they cancel in the subtraction.
    // With phase 100, the span from 0 to 700 gives 1001 - 999 = 2 ticks, at 100 and 600.
    const auto before = [&](std::int64_t t) { return (t - phase + kTimerMs * 1'000) / kTimerMs; };
    return to > from ? before(to) - before(from) : 0;
}

// Maps card codes 0..51 to the odd numbers -51..51, whose sum is zero. Doubling avoids the
// fractional mean of 25.5, so the tallies remain exact integers: code 0 gives -51, code 26 gives
// 1.
int centred(Card card) {
    return 2 * card - (kDeckSize - 1);
}

// The card must be in the deck passed in. If it were not, the result would be kDeckSize, one past
// the last row of the place table.
std::size_t placeOf(const std::array<Card, kDeckSize>& deck, Card card) {
    return static_cast<std::size_t>(std::find(deck.begin(), deck.end(), card) - deck.begin());
}

// The deal of a round: hand 0's five cards and their category, the place in
// the deck the first card was taken from and the clock second of the deal.
struct DealSeen {
    std::array<Card, kHandSize> cards{};
    std::int32_t category = 0;
    std::size_t firstPlace = 0;
    std::int64_t second = 0;
};

// previousSum and hasPrevious belong to the calling stream and carry its last deal from call to
// call. The first deal has no predecessor, so a stream of n rounds adds n - 1 serial pairs.
void tallyDeal(const DealSeen& deal, DealTallies& tallies, std::int64_t& previousSum,
               bool& hasPrevious) {
    const std::array<Card, kHandSize>& cards = deal.cards;
    std::int64_t sum = 0;
    std::int64_t squares = 0;
    for (int j = 0; j < kHandSize; ++j) {
        ++tallies.positions[static_cast<std::size_t>(j)][static_cast<std::size_t>(cards[j])];
        const std::int64_t y = centred(cards[static_cast<std::size_t>(j)]);
        sum += y;
        squares += y * y;
    }
    ++tallies.categories[static_cast<std::size_t>(deal.category)];
    tallies.firstCardRuns.add(cards[0] >= kDeckSize / 2);
    tallies.firstPlaceBySecond.add(deal.firstPlace, static_cast<std::size_t>(deal.second % 2));
    // The square of the sum holds each square once and each pair product twice, so this leaves the
    // sum over the ten pairs and the halving is exact. For y = 1, 3, 5, 7, 9 it is (625 - 165) / 2
    // = 230.
    tallies.pairProducts += (sum * sum - squares) / 2;
    if (hasPrevious) {
        tallies.serialProducts += sum * previousSum;
        ++tallies.serialPairs;
    }
    previousSum = sum;
    hasPrevious = true;
}

// One stream: its own decks, generator, clock and player.
DealTallies playStream(const SimulationSetup& setup, int stream, std::int64_t rounds) {
    // seed_seq works on 32-bit words, so the 64-bit seed goes in as two halves. The stream number
    // after them gives each stream a different player for the same seed.
    std::seed_seq streamSeed{static_cast<std::uint32_t>(setup.seed),
                             static_cast<std::uint32_t>(setup.seed >> 32),
                             static_cast<std::uint32_t>(stream)};
    std::mt19937_64 player(streamSeed);
    const PaceTiming timing = timingOf(setup.pace);
    std::uniform_int_distribution<std::int64_t> gap(timing.minGapMs, timing.maxGapMs);
    std::uniform_int_distribution<std::int64_t> busy(timing.minBusyMs, timing.maxBusyMs);

    // The clocks of the streams start years apart, so no two streams see
    // the same seconds.
    constexpr std::int64_t kEpochStart = 1'600'000'000;
    constexpr std::int64_t kStreamSpacing = 100'000'000;
    // The seed's remainder is the same for all streams, so neighbouring clocks start exactly
    // 100,000,000 seconds apart. With gaps of at most 6 seconds, a stream would need over 16
    // million rounds to reach the next one's start.
    const std::int64_t startSeconds = kEpochStart +
                                      static_cast<std::int64_t>(setup.seed % kStreamSpacing) +
                                      stream * kStreamSpacing;
    std::int64_t nowMs = 0;
    const std::int64_t timerPhase = std::uniform_int_distribution<std::int64_t>(0, 499)(player);
    const GameRandom::Seed sourceSeed{setup.seed, static_cast<std::uint64_t>(stream), 0, 0};
    // Captures nowMs by reference, so the source sees time move as the loop below updates it. The
    // source must therefore not outlive this call. Seconds become milliseconds, then nanoseconds.
    const GameRandom::NanoClock clock = [&] { return (startSeconds * 1'000 + nowMs) * 1'000'000; };
    // Streams run on several threads at once, so a caller's source maker has to allow concurrent
    // calls.
    const std::unique_ptr<RandomSource> source =
        setup.source ? setup.source(sourceSeed, clock)
                     : std::make_unique<GameRandom>(sourceSeed, clock);
    RandomSource& random = *source;

    const GameRules& rules = gameRules(setup.gameId);
    // Set up once, outside the loop: each round goes on with the decks as the last one and its
    // stirring left them.
    Hands hands{};
    for (Hand& hand : hands) {
        initHand(hand);
        hand.bet = setup.coinsPerHand;
        hand.active = true;
    }
    DealTallies tallies;
    std::int64_t previousSum = 0;
    bool hasPrevious = false;
    for (std::int64_t r = 0; r < rounds; ++r) {
        // Copied before the deal because placeOf needs the deck as it stood when the first card
        // was taken.
        const std::array<Card, kDeckSize> deckBefore = hands[0].deckCards;
        dealHands(hands, random);
        const Evaluation dealt = evaluateCards(hands[0].cards());
        const DealSeen seen{hands[0].cards(), dealt.category,
                            placeOf(deckBefore, hands[0].slots[0].card),
                            startSeconds + nowMs / 1'000};
        tallyDeal(seen, tallies, previousSum, hasPrevious);

        // A derived list takes precedence over the table. Without one, setup.table must hold a
        // value, since it is dereferenced unchecked. The hold is chosen from hand 0 and applied to
        // all the hands.
        const unsigned mask = setup.derived != nullptr
                                  ? adviseByList(rules, *setup.derived, hands[0].cards()).mask
                                  : holdMask(adviseHold(dealt.analysis, *setup.table).advisedHold);
        const HeldFlags held = HeldFlags::fromBits(static_cast<std::uint8_t>(mask));
        drawReplacements(hands, held, random);
        for (Hand& hand : hands) {
            payHand(rules, hand, setup.row);
            tallies.bet += hand.bet;
            tallies.won += hand.win;
        }

        // Both numbers come from the stream's player generator, so swapping these two lines would
        // change the results for a given seed.
        const std::int64_t roundOver = nowMs + busy(player);
        const std::int64_t nextDeal = nowMs + gap(player);
        for (std::int64_t t = ticksBetween(roundOver, nextDeal, timerPhase); t > 0; --t) {
            stirDecks(hands, random);
        }
        nowMs = nextDeal;
    }
    tallies.rounds = rounds;
    return tallies;
}

} // namespace

void DealTallies::merge(const DealTallies& other) {
    rounds += other.rounds;
    bet += other.bet;
    won += other.won;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        for (std::size_t c = 0; c < positions[j].size(); ++c) {
            positions[j][c] += other.positions[j][c];
        }
    }
    for (std::size_t c = 0; c < categories.size(); ++c) {
        categories[c] += other.categories[c];
    }
    firstCardRuns.merge(other.firstCardRuns);
    // Unlike the plain counts above, the two fairness tests keep each stream's result separate
    // instead of pooling its data.
    firstPlaceBySecond.merge(other.firstPlaceBySecond);
    pairProducts += other.pairProducts;
    serialProducts += other.serialProducts;
    serialPairs += other.serialPairs;
}

DealTallies simulateDeals(const SimulationSetup& setup) {
    std::array<DealTallies, kSimulationStreams> results{};
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1.
    // More threads than streams would have nothing to do.
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kSimulationStreams);
    std::vector<std::jthread> workers;
    for (int w = 0; w < threads; ++w) {
        // w is captured by value because the loop changes it. The other captures are references to
        // locals, which stay alive until the workers are joined below.
        workers.emplace_back([&, w] {
            // With three threads, worker 0 plays streams 0, 3 and 6, worker 1 plays 1, 4 and 7,
            // and worker 2 plays 2 and 5. Each stream writes only its own element of results, so
            // no lock is needed.
            for (int s = w; s < kSimulationStreams; s += threads) {
                // The remainder goes to the first streams: 20 rounds give streams 0 to 3 three
                // rounds each and the other four two each.
                const std::int64_t share = setup.rounds / kSimulationStreams +
                                           (s < setup.rounds % kSimulationStreams ? 1 : 0);
                results[static_cast<std::size_t>(s)] = playStream(setup, s, share);
            }
        });
    }
    workers.clear(); // joins
    // Merging in stream order, not in order of completion, keeps the floating-point sums the same
    // whatever the number of threads.
    DealTallies total;
    for (const DealTallies& part : results) {
        total.merge(part);
    }
    return total;
}

DealNullModel dealNullModel() {
    std::array<std::int64_t, kMaxCategories> counts{};
    double pairSum = 0;
    double pairSquares = 0;
    double sumSquares = 0;
    std::int64_t sets = 0;
    std::array<Card, kHandSize> cards{};
    // Each card starts above the one before it, so every set is visited exactly once, in ascending
    // order.
    for (cards[0] = 0; cards[0] < kDeckSize; ++cards[0]) {
        for (cards[1] = cards[0] + 1; cards[1] < kDeckSize; ++cards[1]) {
            for (cards[2] = cards[1] + 1; cards[2] < kDeckSize; ++cards[2]) {
                for (cards[3] = cards[2] + 1; cards[3] < kDeckSize; ++cards[3]) {
                    for (cards[4] = cards[3] + 1; cards[4] < kDeckSize; ++cards[4]) {
                        ++counts[static_cast<std::size_t>(evaluateCards(cards).category)];
                        std::int64_t sum = 0;
                        std::int64_t squares = 0;
                        for (const Card c : cards) {
                            sum += centred(c);
                            squares += static_cast<std::int64_t>(centred(c)) * centred(c);
                        }
                        // Must stay the same formula as in tallyDeal, or the tallies would be
                        // compared with the wrong mean and variance.
                        const auto pairs = static_cast<double>((sum * sum - squares) / 2);
                        pairSum += pairs;
                        pairSquares += pairs * pairs;
                        sumSquares += static_cast<double>(sum * sum);
                        ++sets;
                    }
                }
            }
        }
    }
    DealNullModel model;
    const auto n = static_cast<double>(sets);
    for (std::size_t c = 0; c < counts.size(); ++c) {
        model.categoryShare[c] = static_cast<double>(counts[c]) / n;
    }
    // Comes to about -176.7 rather than 0: cards are dealt without replacement, so a high card
    // makes the others slightly lower on average.
    model.pairProductMean = pairSum / n;
    model.pairProductVariance = pairSquares / n - model.pairProductMean * model.pairProductMean;
    // The sum of y averages zero, so this mean, about 4151.7, is also its variance.
    model.sumSquareMean = sumSquares / n;
    return model;
}

} // namespace vexley::analyze
