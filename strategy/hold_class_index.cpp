/*
 * Classifies all 32 holds of every deal once and stores one-byte class numbers, so later lookups
 * need no string work. The constructor has workers fill holds_ with numbers private to each,
 * merges the names they met into one sorted list, then rewrites holds_ to positions in that list.
 * of() keeps one finished index per game id, and numberOf() searches the sorted names.
 */
#include "strategy/hold_class_index.h"

#include "strategy/exact_analyzer.h"
#include "strategy/hold_classes.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vexley {

HoldClassIndex::HoldClassIndex(const GameRules& rules, std::vector<analyzer::DealClass> deals,
                               int threads)
    : deals_(std::move(deals)), holds_(deals_.size()) {
    // Each worker numbers the classes it meets in its own dictionary; the
    // numbers are made common, in name order, once all names are known, so
    // they do not depend on the threads.
    struct Dictionary {
        std::map<std::string, std::uint8_t> numbers;
        // Points at the map's keys, which stay put as later names are inserted; the position is
        // the local number.
        std::vector<const std::string*> names;
    };
    const int workers = std::max(1, threads);
    std::vector<Dictionary> dictionaries(static_cast<std::size_t>(workers));
    std::vector<std::uint8_t> workerOf(deals_.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&](int worker) {
        Dictionary& dictionary = dictionaries[static_cast<std::size_t>(worker)];
        constexpr std::size_t kChunk = 512;
        for (;;) {
            // Claims the next 512 deals, so no two workers write the same holds_ or workerOf
            // entry. With 134,459 deals the last claim starts at 134,144 and the min below cuts it
            // to 315.
            const std::size_t from = next.fetch_add(kChunk);
            if (from >= deals_.size()) {
                break;
            }
            for (std::size_t i = from; i < std::min(deals_.size(), from + kChunk); ++i) {
                const auto cards = deals_[i].cards();
                workerOf[i] = static_cast<std::uint8_t>(worker);
                for (unsigned mask = 0; mask < 32; ++mask) {
                    auto name = holdClassName(rules, cards, mask);
                    if (!name) {
                        holds_[i][mask] = kNoClass;
                        continue;
                    }
                    const auto [at, added] = dictionary.numbers.try_emplace(
                        std::move(*name), static_cast<std::uint8_t>(dictionary.names.size()));
                    if (added) {
                        assert(dictionary.names.size() + 1 < kNoClass);
                        dictionary.names.push_back(&at->first);
                    }
                    holds_[i][mask] = at->second;
                }
            }
        }
    };
    {
        // The end of this block joins the helpers, so the merge below reads finished dictionaries.
        std::vector<std::jthread> helpers;
        for (int worker = 1; worker < workers; ++worker) {
            helpers.emplace_back(work, worker);
        }
        work(0);
    }
    std::map<std::string, std::uint8_t> common;
    for (const auto& dictionary : dictionaries) {
        for (const auto& entry : dictionary.numbers) {
            common.emplace(entry.first, 0);
        }
    }
    assert(common.size() < kNoClass);
    // The map iterates in key order, so names_ comes out sorted, as numberOf's binary search
    // needs.
    for (auto& [name, number] : common) {
        number = static_cast<std::uint8_t>(names_.size());
        names_.push_back(name);
    }
    std::vector<std::array<std::uint8_t, 256>> toCommon(dictionaries.size());
    for (std::size_t w = 0; w < dictionaries.size(); ++w) {
        for (std::size_t local = 0; local < dictionaries[w].names.size(); ++local) {
            toCommon[w][local] = common.at(*dictionaries[w].names[local]);
        }
    }
    // workerOf picks the table, since one local number can mean different classes in two workers.
    for (std::size_t i = 0; i < deals_.size(); ++i) {
        for (auto& number : holds_[i]) {
            if (number != kNoClass) {
                number = toCommon[workerOf[i]][number];
            }
        }
    }
    // Mask 0 is named Redraw in every deal, so this is -1 only when there are no deals.
    redraw_ = numberOf("Redraw");
}

const HoldClassIndex& HoldClassIndex::of(const GameRules& rules) {
    static std::array<std::once_flag, kMaxGames> built;
    static std::array<std::unique_ptr<const HoldClassIndex>, kMaxGames> indexes;
    const auto id = static_cast<std::size_t>(rules.id);
    // The first caller for a game id builds while others with that id wait; later calls use only
    // the id from rules.
    std::call_once(built[id], [&rules, id] {
        indexes[id] = std::make_unique<HoldClassIndex>(rules, analyzer::dealClasses(),
                                                       ExactAnalyzer::defaultThreads());
    });
    return *indexes[id];
}

int HoldClassIndex::numberOf(std::string_view name) const {
    const auto found = std::lower_bound(names_.begin(), names_.end(), name);
    return found != names_.end() && *found == name ? static_cast<int>(found - names_.begin()) : -1;
}

} // namespace vexley
