#include "engine/game_catalogue.h"

namespace vexley {

namespace {

// Hand names per category index; trailing blanks are part of the names.
constexpr std::array<std::string_view, 10> kJacksOrBetterNames{
    "No Winner", "Jacks or Better", "Two Pair",    "3 of a Kind",    "Straight",
    "Flush",     "Full House",      "4 of a Kind", "Straight Flush", "Royal Flush",
};
constexpr std::array<std::string_view, 12> kBonusPokerNames{
    "No Winner",       "Jacks or Better", "Two Pair",       "3 of a Kind",
    "Straight",        "Flush",           "Full House",     "4-5's thru King's ",
    "4-2's, 3's, 4's", "4-Ace's",         "Straight Flush", "Royal Flush",
};
constexpr std::array<std::string_view, 11> kDeucesWildNames{
    "No Winner",      "3 of a Kind", "Straight",
    "Flush",          "Full House",  "4 of a Kind",
    "Straight Flush", "5 of a Kind", "Royal Flush w/Deuce's",
    "4-Deuce's",      "Royal Flush",
};
constexpr std::array<std::string_view, 12> kDoubleBonusNames{
    "No Winner",       "Jacks or Better", "Two Pair",       "3 of a Kind",
    "Straight",        "Flush",           "Full House",     "4-5's thru King's",
    "4-2's, 3's, 4's", "4-Ace's",         "Straight Flush", "Royal Flush",
};
constexpr std::array<std::string_view, 14> kDoubleDoubleBonusNames{
    "No Winner",
    "Jacks or Better",
    "Two Pair",
    "3 of a Kind",
    "Straight",
    "Flush",
    "Full House",
    "4-5's thru King's",
    "4-2's, 3's, 4's",
    "4-Ace's",
    "4-2's,3's,4's w/Ace,2,3,4",
    "4-Ace's w/any 2,3,4",
    "Straight Flush",
    "Royal Flush",
};
constexpr std::array<std::string_view, 13> kSuperDoubleBonusNames{
    "No Winner", "Jacks or Better", "Two Pair",         "3 of a Kind",     "Straight",
    "Flush",     "Full House",      "4-5's thru 10's ", "4-2's, 3's, 4's", "4-J's, Q's, K's",
    "4-Ace's",   "Straight Flush",  "Royal Flush",
};
constexpr std::array<std::string_view, 14> kTripleDoubleBonusNames{
    "No Winner",           "Jacks or Better", "Two Pair",
    "3 of a Kind",         "Straight",        "Flush",
    "Full House",          "Straight Flush",  "4-5's thru King's",
    "4-2's, 3's, 4's",     "4-Ace's",         "4-2's,3's,4's w/Ace,2,3,4",
    "4-Ace's w/any 2,3,4", "Royal Flush",
};
constexpr std::array<std::string_view, 12> kSuperAcesNames{
    "No Winner",       "Jacks or Better", "Two Pair",       "3 of a Kind",
    "Straight",        "Flush",           "Full House",     "4-5's thru King's ",
    "4-2's, 3's, 4's", "4-Ace's",         "Straight Flush", "Royal Flush",
};

} // namespace

const std::array<GameInfo, kGameCount> gameCatalogue{{
    {"Jacks or Better", "Jacks or Better", "Jacks or Better", "DrawPoker", kJacksOrBetterNames,
     true},
    {"Bonus Poker", "Bonus Poker", "Bonus Poker", "BonusPoker", kBonusPokerNames, true},
    {"Bonus Deluxe", "Bonus Deluxe", "Bonus Deluxe", "BonusDeluxe", kJacksOrBetterNames, true},
    {"Deuces Wild", "Deuces Poker", "Deuces Wild", "DeucesPoker", kDeucesWildNames, true},
    {"Double Bonus", "Double Bonus", "Double Bonus", "DoubleBonus", kDoubleBonusNames, true},
    {"Double Double Bonus", "Double-Double Bonus", "Dbl Dbl Bonus", "DoubleDoubleBonus",
     kDoubleDoubleBonusNames, true},
    {"Super Double Bonus", "Super-Double Bonus", "Super Dbl Bonus", "SuperDoubleBonus",
     kSuperDoubleBonusNames, true},
    {"Triple Double Bonus", "Triple-Double Bonus", "Triple Dbl Bonus", "TripleDoubleBonus",
     kTripleDoubleBonusNames, true},
    {"Super Aces Bonus", "Super Aces", "Super Aces Bonus", "SuperAces", kSuperAcesNames, true},
}};

const GameInfo& gameInfo(int id) {
    return gameCatalogue[id];
}

} // namespace vexley
