#include "engine/pay_presets.h"

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"

#include <array>
#include <cassert>
#include <deque>
#include <mutex>
#include <vector>

namespace vexley {

namespace {

// The published tables besides each game's own two, in the game's category
// order (game_catalogue.cpp); the returns with perfect play at five coins
// are in docs/returns.md.
struct PublishedTable {
    int gameId;
    std::string_view name;
    std::string_view note;
    PayTable row;
};

constexpr std::array kPublished{
    // Jacks or Better: Jacks, Two Pair, Trips, Straight, Flush, Full House,
    // Four, Straight Flush, Royal.
    PublishedTable{game::JacksOrBetter, "9/5", "", {0, 1, 2, 3, 4, 5, 9, 25, 50, 250}},
    PublishedTable{game::JacksOrBetter, "8/6", "", {0, 1, 2, 3, 4, 6, 8, 25, 50, 250}},
    PublishedTable{game::JacksOrBetter, "7/5", "", {0, 1, 2, 3, 4, 5, 7, 25, 50, 250}},
    PublishedTable{game::JacksOrBetter, "6/5", "", {0, 1, 2, 3, 4, 5, 6, 25, 50, 250}},
    // Bonus Poker: fours 5s-Ks, 2s-4s, Aces.
    PublishedTable{game::BonusPoker, "7/5", "", {0, 1, 2, 3, 4, 5, 7, 25, 40, 80, 50, 250}},
    PublishedTable{game::BonusPoker, "6/5", "", {0, 1, 2, 3, 4, 5, 6, 25, 40, 80, 50, 250}},
    // Bonus Deluxe: every four 80.
    PublishedTable{game::BonusDeluxe, "9/6", "", {0, 1, 1, 3, 4, 6, 9, 80, 50, 250}},
    PublishedTable{game::BonusDeluxe, "9/5", "", {0, 1, 1, 3, 4, 5, 9, 80, 50, 250}},
    PublishedTable{game::BonusDeluxe, "7/5", "", {0, 1, 1, 3, 4, 5, 7, 80, 50, 250}},
    PublishedTable{game::BonusDeluxe, "6/5", "", {0, 1, 1, 3, 4, 5, 6, 80, 50, 250}},
    // Deuces Wild: Trips, Straight, Flush, Full House, Four, Straight Flush,
    // Five, Royal with deuces, Four Deuces, Royal.
    PublishedTable{game::DeucesWild, "Full Pay", "", {0, 1, 2, 2, 3, 5, 9, 15, 25, 200, 250}},
    PublishedTable{game::DeucesWild, "Illinois", "", {0, 1, 2, 3, 4, 4, 9, 15, 25, 200, 250}},
    // Double Bonus: fours 5s-Ks, 2s-4s, Aces, then Straight Flush, Royal.
    PublishedTable{game::DoubleBonus,
                   "10/7/80",
                   "straight flush 80",
                   {0, 1, 1, 3, 5, 7, 10, 50, 80, 160, 80, 250}},
    PublishedTable{game::DoubleBonus, "9/7", "", {0, 1, 1, 3, 5, 7, 9, 50, 80, 160, 50, 250}},
    PublishedTable{game::DoubleBonus, "10/6", "", {0, 1, 1, 3, 5, 6, 10, 50, 80, 160, 50, 250}},
    // Double Double Bonus: fours 5s-Ks, 2s-4s, Aces, 2s-4s with A-4, Aces
    // with 2-4.
    PublishedTable{game::DoubleDoubleBonus,
                   "10/6",
                   "",
                   {0, 1, 1, 3, 4, 6, 10, 50, 80, 160, 160, 400, 50, 250}},
    PublishedTable{
        game::DoubleDoubleBonus, "8/5", "", {0, 1, 1, 3, 4, 5, 8, 50, 80, 160, 160, 400, 50, 250}},
    PublishedTable{
        game::DoubleDoubleBonus, "7/5", "", {0, 1, 1, 3, 4, 5, 7, 50, 80, 160, 160, 400, 50, 250}},
    PublishedTable{
        game::DoubleDoubleBonus, "6/5", "", {0, 1, 1, 3, 4, 5, 6, 50, 80, 160, 160, 400, 50, 250}},
    // Super Double Bonus: fours 5s-10s, 2s-4s, J-K, Aces.
    PublishedTable{
        game::SuperDoubleBonus, "7/5", "", {0, 1, 1, 3, 4, 5, 7, 50, 80, 120, 160, 80, 250}},
    PublishedTable{
        game::SuperDoubleBonus, "6/5", "", {0, 1, 1, 3, 4, 5, 6, 50, 80, 120, 160, 80, 250}},
    // Triple Double Bonus: Straight Flush below the fours 5s-Ks, 2s-4s,
    // Aces, 2s-4s with A-4, Aces with 2-4.
    PublishedTable{
        game::TripleDoubleBonus, "8/5", "", {0, 1, 1, 2, 4, 5, 8, 50, 50, 80, 160, 400, 800, 400}},
    PublishedTable{
        game::TripleDoubleBonus, "7/5", "", {0, 1, 1, 2, 4, 5, 7, 50, 50, 80, 160, 400, 800, 400}},
    // Super Aces Bonus: fours 5s-Ks, 2s-4s, Aces 400.
    PublishedTable{game::SuperAcesBonus, "6/5", "", {0, 1, 1, 3, 4, 5, 6, 50, 80, 400, 60, 250}},
};

// Names of the game's own tables that players know by another name.
std::string_view ownTableNote(int gameId, bool altPayTable) {
    return gameId == game::DeucesWild && altPayTable ? "Not So Ugly Ducks" : "";
}

// The game's own two tables, then its published ones from the best paying
// down (the order of kPublished within a game); a published table with the
// same pays as one of the game's own is left out.
std::vector<PayPreset> presetsOf(int gameId) {
    const GameRules& rules = gameRules(gameId);
    std::vector<PayPreset> presets;
    for (const bool alt : {false, true}) {
        const NamedPayTable& own = rules.payTable(alt);
        presets.push_back(PayPreset{own.name, ownTableNote(gameId, alt), own.row, alt});
    }
    std::vector<PayPreset> others;
    for (const PublishedTable& table : kPublished) {
        if (table.gameId != gameId || table.row == rules.payTable(false).row ||
            table.row == rules.payTable(true).row) {
            continue;
        }
        others.push_back(PayPreset{table.name, table.note, table.row, std::nullopt});
    }
    presets.insert(presets.end(), others.begin(), others.end());
    return presets;
}

// Game id's presets, made on first use; games added after start-up get
// theirs when first asked.
const std::vector<PayPreset>& presetsFor(int id) {
    static std::mutex lock;
    static std::deque<std::vector<PayPreset>> lists;
    std::lock_guard guard(lock);
    while (lists.size() <= static_cast<std::size_t>(id)) {
        lists.push_back(presetsOf(static_cast<int>(lists.size())));
    }
    return lists[static_cast<std::size_t>(id)];
}

} // namespace

std::span<const PayPreset> payPresets(int gameId) {
    assert(isValidGameId(gameId));
    return presetsFor(gameId);
}

const PayPreset* payPresetNamed(int gameId, std::string_view name) {
    for (const PayPreset& preset : payPresets(gameId)) {
        if (preset.name == name) {
            return &preset;
        }
    }
    return nullptr;
}

} // namespace vexley
