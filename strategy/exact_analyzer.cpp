#include "strategy/exact_analyzer.h"

#include "engine/hand_analysis.h"
#include "strategy/deal_classes.h"
#include "strategy/draw_counter.h"
#include "strategy/hold_advisor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <sched.h>
#include <thread>
#include <type_traits>
#include <vector>

namespace vexley {

using analyzer::CategoryCounts;
using analyzer::kCategories;
using analyzer::kDrawScale;

namespace {

__extension__ using WideInt = __int128;

// kDrawScale / C(47, 5 - held): what one draw of a hold weighs when draws of
// holds of different sizes are put on one scale.
constexpr std::array<std::int64_t, kHandSize + 1> kDrawWeight = [] {
    std::array<std::int64_t, kHandSize + 1> weight{};
    for (int held = 0; held <= kHandSize; ++held) {
        weight[held] = kDrawScale / analyzer::detail::kBinomials.c[47][kHandSize - held];
    }
    return weight;
}();

// Removes from every hold's row the hands that contain a discarded card, by
// inclusion-exclusion: row[S] holds the hands containing S on entry and the
// hands containing S and no other dealt card on return. One card at a time:
// the hands containing S and card i, counted in row[S + i], leave row[S].
template <unsigned Place, typename Row> void excludeCard(std::array<Row, kHoldCount>& rows) {
    constexpr unsigned kBit = 1u << Place;
    for (unsigned base = 0; base < kHoldCount; base += 2 * kBit) {
        for (unsigned mask = base; mask < base + kBit; ++mask) {
            if constexpr (std::is_integral_v<Row>) {
                rows[mask] -= rows[mask + kBit];
            } else {
                for (std::size_t c = 0; c < rows[mask].size(); ++c) {
                    rows[mask][c] -= rows[mask + kBit][c];
                }
            }
        }
    }
}

// Taking the cards out one at a time is the subset-sum (zeta) transform run
// backwards, the Moebius transform over the 32 subsets: 5 * 16 subtractions
// per lane instead of inclusion-exclusion over every pair of subsets.
template <typename Row> void excludeDiscards(std::array<Row, kHoldCount>& rows) {
    excludeCard<0>(rows);
    excludeCard<1>(rows);
    excludeCard<2>(rows);
    excludeCard<3>(rows);
    excludeCard<4>(rows);
}

// Outcome counts of the 32 holds of a deal given in ascending card order;
// bit i of the index holds the i-th lowest card.
using OutcomeRows = analyzer::SubsetRows;

void countOutcomes(const analyzer::SubsetTables& tables,
                   const std::array<Card, kHandSize>& ascending, OutcomeRows& rows) {
    tables.countsForSubsets(analyzer::subsetIndices(ascending), rows);
    rows[kHoldCount - 1].fill(0);
    rows[kHoldCount - 1][tables.ranking().categoryOf(ascending)] = 1;
    excludeDiscards(rows);
}

// Outcome counts of one hold of a deal: the hands containing the held cards,
// less those containing discards, by inclusion-exclusion over the subsets of
// the discards.
void countHold(const analyzer::SubsetTables& tables, const analyzer::SubsetIndices& indices,
               int dealtCategory, unsigned mask, std::array<std::int32_t, 16>& outcomes) {
    outcomes.fill(0);
    const unsigned discards = (kHoldCount - 1) & ~mask;
    for (unsigned extra = discards;; extra = (extra - 1) & discards) {
        const unsigned set = mask | extra;
        const std::int32_t sign = analyzer::kSubsetSize[extra] % 2 == 0 ? 1 : -1;
        if (set == kHoldCount - 1) {
            outcomes[dealtCategory] += sign;
        } else {
            tables.addCounts(set, indices, sign, outcomes.data());
        }
        if (extra == 0) {
            break;
        }
    }
}

// One hold on the common scale, for ranking.
struct Candidate {
    unsigned mask = 0;
    int held = 0;
    std::int64_t scaledWin = 0;
    const std::int32_t* outcomes = nullptr;
};

// The ranking rule: value, then the higher categories, then more cards kept,
// then the leftmost held position.
bool ranksAbove(const Candidate& a, const Candidate& b) {
    if (a.scaledWin != b.scaledWin) {
        return a.scaledWin > b.scaledWin;
    }
    for (int c = kCategories - 1; c >= 0; --c) {
        const std::int64_t left = a.outcomes[c] * kDrawWeight[a.held];
        const std::int64_t right = b.outcomes[c] * kDrawWeight[b.held];
        if (left != right) {
            return left > right;
        }
    }
    if (a.held != b.held) {
        return a.held > b.held;
    }
    // The first position the holds differ at, by lowest-bit isolation
    // (x & -x keeps only the lowest set bit).
    const unsigned differ = a.mask ^ b.mask;
    return differ != 0 && (a.mask & (differ & (0u - differ))) != 0;
}

std::int64_t winOver(const RoundPays& pays, const std::int32_t* outcomes) {
    std::int64_t win = 0;
    for (int c = 0; c < kCategories; ++c) {
        win += pays.credits[c] * outcomes[c];
    }
    return win;
}

Candidate candidateFor(const RoundPays& pays, unsigned mask, const std::int32_t* outcomes) {
    const int held = analyzer::kSubsetSize[mask];
    return Candidate{mask, held, winOver(pays, outcomes) * kDrawWeight[held], outcomes};
}

// Builds the ranked list from outcome rows indexed in some card order;
// `toDealt` maps that order's positions to dealt positions.
HandValues rankHolds(const RoundPays& pays, const OutcomeRows& rows,
                     const std::array<int, kHandSize>& toDealt) {
    std::array<Candidate, kHoldCount> candidates{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        unsigned dealtMask = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if ((mask >> i) & 1u) {
                dealtMask |= 1u << toDealt[i];
            }
        }
        candidates[mask] = candidateFor(pays, dealtMask, rows[mask].data());
    }
    std::sort(candidates.begin(), candidates.end(), ranksAbove);

    HandValues values;
    for (int i = 0; i < kHoldCount; ++i) {
        const Candidate& from = candidates[i];
        HoldValue& hold = values.holds[i];
        hold.mask = from.mask;
        hold.heldCount = from.held;
        hold.draws = analyzer::binomial(47, kHandSize - from.held);
        for (int c = 0; c < kCategories; ++c) {
            hold.outcomes[c] = from.outcomes[c];
        }
        hold.totalWin = winOver(pays, from.outcomes);
        // A round without a bet wins nothing.
        hold.expectedValue =
            pays.coins <= 0
                ? 0.0
                : static_cast<double>(hold.totalWin) /
                      (static_cast<double>(hold.draws) * static_cast<double>(pays.coins));
    }
    return values;
}

// What one strategy has added up so far.
struct Tally {
    CategoryCounts finals{};
    WideInt win = 0;

    void add(const Candidate& hold, std::int64_t weight) {
        for (int c = 0; c < kCategories; ++c) {
            finals[c] += weight * hold.outcomes[c] * kDrawWeight[hold.held];
        }
        win += static_cast<WideInt>(weight) * hold.scaledWin;
    }
    void add(const Tally& other) {
        for (int c = 0; c < kCategories; ++c) {
            finals[c] += other.finals[c];
        }
        win += other.win;
    }
    StrategyReturn result(std::int64_t coins) const {
        StrategyReturn r;
        r.finals = finals;
        r.totalWin = static_cast<long double>(win);
        r.coins = coins;
        return r;
    }
};

// Both strategies' tallies of one worker, on a cache line of their own.
struct alignas(64) Tallies {
    Tally optimal;
    Tally advisor;
};

// Plays one deal of each class as each strategy would and adds what the
// draws give, weighed by the size of the class.
class DealPlayer {
  public:
    DealPlayer(const analyzer::SubsetTables& tables, const analyzer::SubsetTables::Values& values,
               const RoundPays& pays, const PayTableOptions& options)
        : tables_(tables), values_(values), pays_(pays), options_(options) {}

    void play(const analyzer::DealClass& deal, Tallies& tallies) {
        const std::array<Card, kHandSize> cards = deal.cards();
        dealtCategory_ = tables_.ranking().categoryOf(cards);
        indices_ = analyzer::subsetIndices(cards);
        // What each hold wins over all its draws, by inclusion-exclusion on
        // the one-value tables, then on the common scale.
        std::array<std::int64_t, kHoldCount> wins{};
        values_.valuesForSubsets(indices_, wins);
        wins[kHoldCount - 1] = pays_.credits[dealtCategory_];
        excludeDiscards(wins);
        for (unsigned mask = 0; mask < kHoldCount; ++mask) {
            scaled_[mask] = wins[mask] * kDrawWeight[analyzer::kSubsetSize[mask]];
        }

        std::optional<unsigned> best;
        if (options_.optimal) {
            const Candidate chosen = bestHold();
            tallies.optimal.add(chosen, deal.weight);
            best = chosen.mask;
        }
        if (options_.advisorTable) {
            const HoldAdvice advice = adviseHold(analyseHand(cards), *options_.advisorTable);
            const unsigned mask = holdMask(advice.advisedHold);
            // Mostly the advisor keeps the best cards, whose draws are
            // counted already.
            if (best != mask) {
                countHold(tables_, indices_, dealtCategory_, mask, outcomes_);
            }
            tallies.advisor.add(candidate(mask, outcomes_), deal.weight);
        }
    }

  private:
    Candidate candidate(unsigned mask, const std::array<std::int32_t, 16>& outcomes) const {
        return Candidate{mask, analyzer::kSubsetSize[mask], scaled_[mask], outcomes.data()};
    }

    // The hold of highest value, its draws counted into outcomes_; exactly
    // equal values go by the ranking rule.
    Candidate bestHold() {
        unsigned best = 0;
        bool tied = false;
        for (unsigned mask = 1; mask < kHoldCount; ++mask) {
            if (scaled_[mask] > scaled_[best]) {
                best = mask;
                tied = false;
            } else if (scaled_[mask] == scaled_[best]) {
                tied = true;
            }
        }
        countHold(tables_, indices_, dealtCategory_, best, outcomes_);
        Candidate chosen = candidate(best, outcomes_);
        if (!tied) {
            return chosen;
        }
        for (unsigned mask = 0; mask < kHoldCount; ++mask) {
            if (mask == chosen.mask || scaled_[mask] != chosen.scaledWin) {
                continue;
            }
            countHold(tables_, indices_, dealtCategory_, mask, rival_);
            if (ranksAbove(candidate(mask, rival_), chosen)) {
                outcomes_ = rival_;
                chosen = candidate(mask, outcomes_);
            }
        }
        return chosen;
    }

    const analyzer::SubsetTables& tables_;
    const analyzer::SubsetTables::Values& values_;
    const RoundPays& pays_;
    const PayTableOptions& options_;

    int dealtCategory_ = 0;
    analyzer::SubsetIndices indices_{};
    std::array<std::int64_t, kHoldCount> scaled_{};
    std::array<std::int32_t, 16> outcomes_{};
    std::array<std::int32_t, 16> rival_{};
};

using CountRow = std::array<std::int32_t, 16>;

CountRow toRow(const CategoryCounts& counts) {
    CountRow row{};
    for (int c = 0; c < kCategories; ++c) {
        row[c] = static_cast<std::int32_t>(counts[c]);
    }
    return row;
}

// The hands of the whole deck that contain zero, one or two given cards, by
// the cards' ranks and whether they share a suit (the cards other than
// deuces, in Deuces Wild): a few hundred rows per game, counted on first use
// so that a single question is answered without the analyzer's tables.
class SmallSetCounts {
  public:
    explicit SmallSetCounts(const GameRules& rules)
        : ranking_(analyzer::HandRanking::of(rules)),
          pairs_(static_cast<std::size_t>(kRankPairs * 2)) {
        none_ = toRow(analyzer::countCompletions(ranking_, nullptr, 0));
        for (int r = 0; r < kRankCount; ++r) {
            const Card card = makeCard(r, suit::Hearts);
            one_[static_cast<std::size_t>(r)] =
                toRow(analyzer::countCompletions(ranking_, &card, 1));
        }
        for (int a = 0; a < kRankCount; ++a) {
            for (int b = a; b < kRankCount; ++b) {
                // Two suits, and, for two ranks, one suit.
                for (const int second : {suit::Diamonds, suit::Hearts}) {
                    const std::array<Card, 2> pair{makeCard(a, suit::Hearts), makeCard(b, second)};
                    if (pair[0] == pair[1]) {
                        continue;
                    }
                    pairs_[static_cast<std::size_t>(pairKey(pair[0], pair[1]))] =
                        toRow(analyzer::countCompletions(ranking_, pair.data(), 2));
                }
            }
        }
    }

    static const SmallSetCounts& of(const GameRules& rules) {
        static std::array<std::once_flag, kMaxGames> built;
        static std::array<std::unique_ptr<const SmallSetCounts>, kMaxGames> counts;
        const auto id = static_cast<std::size_t>(rules.id);
        std::call_once(built[id],
                       [&rules, id] { counts[id] = std::make_unique<SmallSetCounts>(rules); });
        return *counts[id];
    }

    const analyzer::HandRanking& ranking() const { return ranking_; }

    const CountRow& counts(const Card* cards, int count) const {
        switch (count) {
        case 0:
            return none_;
        case 1:
            return one_[static_cast<std::size_t>(rankOf(cards[0]))];
        default:
            return pairs_[static_cast<std::size_t>(pairKey(cards[0], cards[1]))];
        }
    }

  private:
    static constexpr int kRankPairs = kRankCount * (kRankCount + 1) / 2;

    int pairKey(Card x, Card y) const {
        std::array<int, 2> ranks{rankOf(x), rankOf(y)};
        if (ranks[0] > ranks[1]) {
            std::swap(ranks[0], ranks[1]);
        }
        const bool wild = ranking_.wildDeuces() && (ranks[0] == rank::Two || ranks[1] == rank::Two);
        const bool suited = wild || suitOf(x) == suitOf(y);
        return analyzer::rankPatternIndex(ranks.data(), 2) * 2 + (suited ? 1 : 0);
    }

    const analyzer::HandRanking& ranking_;
    CountRow none_{};
    std::array<CountRow, kRankCount> one_{};
    std::vector<CountRow> pairs_;
};

} // namespace

RoundPays handPays(const GameRules& rules, const PayTable& row, int bet) {
    RoundPays pays;
    pays.gameId = rules.id;
    pays.coins = bet;
    for (int c = 0; c < rules.categoryCount(); ++c) {
        pays.credits[c] = winFor(rules, row, c, bet);
    }
    return pays;
}

RoundPays handPays(const PayTable& row, int bet) {
    return handPays(gameRules(game::JacksOrBetter), row, bet);
}

RoundPays roundPays(const PayTable& row, const std::array<int, kRoundHands>& bets) {
    return roundPays(gameRules(game::JacksOrBetter), row, bets);
}

RoundPays roundPays(const GameRules& rules, const PayTable& row,
                    const std::array<int, kRoundHands>& bets) {
    RoundPays pays;
    pays.gameId = rules.id;
    for (const int bet : bets) {
        if (bet <= 0) {
            continue;
        }
        const RoundPays hand = handPays(rules, row, bet);
        pays.coins += hand.coins;
        for (int c = 0; c < kCategories; ++c) {
            pays.credits[c] += hand.credits[c];
        }
    }
    return pays;
}

const HoldValue& HandValues::forMask(unsigned mask) const {
    const auto found = std::find_if(holds.begin(), holds.end(),
                                    [mask](const HoldValue& hold) { return hold.mask == mask; });
    assert(found != holds.end());
    return *found;
}

double StrategyReturn::returnRate() const {
    if (coins <= 0) {
        return 0.0;
    }
    return static_cast<double>(totalWin / (static_cast<long double>(kTotalFinals) * coins));
}

HandValues analyzeHandDirect(const std::array<Card, kHandSize>& dealt, const RoundPays& pays) {
    for (int i = 0; i < kHandSize; ++i) {
        assert(isValidCard(dealt[i]) && std::count(dealt.begin(), dealt.end(), dealt[i]) == 1);
    }
    const SmallSetCounts& small = SmallSetCounts::of(gameRules(pays.gameId));
    const analyzer::HandRanking& ranking = small.ranking();
    // The hands of the whole deck that contain each subset of the deal, then
    // the discards taken out as for the prepared tables.
    OutcomeRows rows{};
    for (unsigned mask = 0; mask + 1 < kHoldCount; ++mask) {
        std::array<Card, kHandSize> cards{};
        int count = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if ((mask >> i) & 1u) {
                cards[static_cast<std::size_t>(count++)] = dealt[static_cast<std::size_t>(i)];
            }
        }
        switch (count) {
        case 0:
        case 1:
        case 2:
            rows[mask] = small.counts(cards.data(), count);
            break;
        case 3:
            rows[mask] = toRow(analyzer::countCompletions(ranking, cards.data(), count));
            break;
        default:
            for (int c = 0; c < 16; ++c) {
                rows[mask][c] = ranking.shapeRow(analyzer::fourCardShape(cards.data()))[c];
            }
            break;
        }
    }
    rows[kHoldCount - 1][ranking.categoryOf(dealt)] = 1;
    excludeDiscards(rows);
    return rankHolds(pays, rows, {0, 1, 2, 3, 4});
}

ExactAnalyzer::ExactAnalyzer(const GameRules& rules, int threads)
    : tables_(analyzer::SubsetTables::build(analyzer::HandRanking::of(rules), threads)),
      threads_(std::max(1, threads)) {}

ExactAnalyzer::ExactAnalyzer(int threads)
    : ExactAnalyzer(gameRules(game::JacksOrBetter), threads) {}

bool ExactAnalyzer::ranksAlike(int gameId) const {
    return isValidGameId(gameId) && tables_.ranking().rules().ranksAlike(gameRules(gameId));
}

int ExactAnalyzer::defaultThreads() {
    // The cores this process may run on (fewer than the machine's when it is
    // pinned to some), at most eight.
    unsigned cores = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        cores = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

HandValues ExactAnalyzer::analyzeHand(const std::array<Card, kHandSize>& dealt,
                                      const RoundPays& pays) const {
    assert(ranksAlike(pays.gameId));
    std::array<int, kHandSize> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&dealt](int a, int b) { return dealt[a] < dealt[b]; });
    std::array<Card, kHandSize> ascending{};
    for (int i = 0; i < kHandSize; ++i) {
        ascending[i] = dealt[order[i]];
        assert(isValidCard(ascending[i]) && (i == 0 || ascending[i - 1] < ascending[i]));
    }
    OutcomeRows rows;
    countOutcomes(tables_, ascending, rows);
    return rankHolds(pays, rows, order);
}

PayTableReturn ExactAnalyzer::analyzePayTable(const RoundPays& pays,
                                              const PayTableOptions& options) const {
    assert(ranksAlike(pays.gameId));
    // The classes of deals are listed while the tables are valued.
    std::vector<analyzer::DealClass> classes;
    analyzer::SubsetTables::Values values;
    {
        std::jthread lister([&classes] { classes = analyzer::dealClasses(); });
        values = tables_.values(pays.credits);
    }
    constexpr std::size_t kChunk = 256;
    std::atomic<std::size_t> nextChunk{0};
    std::atomic<std::size_t> done{0};

    std::vector<Tallies> tallies(static_cast<std::size_t>(threads_));

    const auto work = [&](int worker) {
        Tallies& mine = tallies[static_cast<std::size_t>(worker)];
        DealPlayer player(tables_, values, pays, options);
        for (;;) {
            const std::size_t from = nextChunk.fetch_add(kChunk);
            if (from >= classes.size()) {
                break;
            }
            const std::size_t to = std::min(classes.size(), from + kChunk);
            for (std::size_t i = from; i < to; ++i) {
                player.play(classes[i], mine);
            }
            const std::size_t finished = done.fetch_add(to - from) + (to - from);
            if (worker == 0 && options.progress) {
                options.progress(static_cast<double>(finished) /
                                 static_cast<double>(classes.size()));
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int worker = 1; worker < threads_; ++worker) {
            helpers.emplace_back(work, worker);
        }
        work(0);
    }
    if (options.progress) {
        options.progress(1.0);
    }

    Tally optimal;
    Tally advisor;
    for (const Tallies& part : tallies) {
        optimal.add(part.optimal);
        advisor.add(part.advisor);
    }
    PayTableReturn result;
    if (options.optimal) {
        result.optimal = optimal.result(pays.coins);
    }
    if (options.advisorTable) {
        result.advisor = advisor.result(pays.coins);
    }
    return result;
}

void ExactAnalyzer::visitHoldWins(std::span<const analyzer::DealClass> deals, const RoundPays& pays,
                                  const std::function<void(std::size_t, const HoldWins&)>& visit,
                                  const std::function<void(double)>& progress,
                                  const std::atomic<bool>* stop) const {
    assert(ranksAlike(pays.gameId));
    const analyzer::SubsetTables::Values values = tables_.values(pays.credits);
    constexpr std::size_t kChunk = 256;
    std::atomic<std::size_t> nextChunk{0};
    std::atomic<std::size_t> done{0};
    const auto work = [&](int worker) {
        for (;;) {
            const std::size_t from = nextChunk.fetch_add(kChunk);
            if (from >= deals.size() ||
                (stop != nullptr && stop->load(std::memory_order_relaxed))) {
                break;
            }
            const std::size_t to = std::min(deals.size(), from + kChunk);
            for (std::size_t i = from; i < to; ++i) {
                const std::array<Card, kHandSize> cards = deals[i].cards();
                HoldWins wins{};
                values.valuesForSubsets(analyzer::subsetIndices(cards), wins);
                wins[kHoldCount - 1] = pays.credits[tables_.ranking().categoryOf(cards)];
                excludeDiscards(wins);
                for (unsigned mask = 0; mask < kHoldCount; ++mask) {
                    wins[mask] *= kDrawWeight[analyzer::kSubsetSize[mask]];
                }
                visit(i, wins);
            }
            const std::size_t finished = done.fetch_add(to - from) + (to - from);
            if (worker == 0 && progress) {
                progress(static_cast<double>(finished) / static_cast<double>(deals.size()));
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int worker = 1; worker < threads_; ++worker) {
            helpers.emplace_back(work, worker);
        }
        work(0);
    }
    if (progress) {
        progress(1.0);
    }
}

} // namespace vexley
