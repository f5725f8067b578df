/*
 * Serves four fixed strategy lists, two for Jacks or Better and two for Bonus Deluxe, each ordered
 * from the highest value to the lowest. A compile-time pass over each list builds a reverse index
 * from hold pattern to rank, so a lookup by pattern needs no search. Callers turn a game id into a
 * strategy game, then pick one of its two lists with a flag; the list comes back with its pay
 * table name, rows and ranks together. The reverse step finds the flag from a pay table name by
 * building both choices and comparing. Nothing here changes at run time, so the calls need no
 * set-up and share no mutable state.
 */
#include "strategy/strategy_tables.h"

#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdio>

namespace vexley {
namespace {

using P = HoldPattern;

// Ranks 1 to 22 are the same in both Jacks or Better tables; only the values differ.
constexpr std::array<StrategyRow, 45> jacksNineSix{{
    {P::PatRoyal, "Pat Royal", 800.0000f},
    {P::PatStraightFlush, "Pat Straight Flush", 50.0000f},
    {P::PatFourOfAKind, "Pat Four of a kind", 25.0000f},
    {P::FourRoyal, "4 Royal", 18.4255f},
    {P::PatFullHouse, "Pat Full House", 9.0000f},
    {P::PatFlush, "Pat Flush", 6.0000f},
    {P::ThreeOfAKind, "Three of a Kind", 4.3080f},
    {P::PatStraight, "Pat Straight", 4.0000f},
    {P::FourStraightFlushOpen, "4 STFL, Open, 2345s-9TJQs", 3.4282f},
    {P::TwoPair, "Two Pair", 2.5957f},
    {P::FourStraightFlushInside, "4 STFL, Inside", 2.2307f},
    {P::HighPair, "High Pair JJ-AA", 1.5405f},
    {P::ThreeRoyal, "3 Royal", 1.3201f},
    {P::FourFlush, "4 Flush", 1.2447f},
    {P::TenToKing, "TJQK", 0.8723f},
    {P::LowPair, "Low Pair 22-TT", 0.8237f},
    {P::NineToQueen, "9TJQ", 0.7979f},
    {P::EightToJack, "89TJ", 0.7447f},
    {P::QueenJackNineSuited, "QJ9s", 0.7280f},
    {P::JackTenNineSuited, "JT9s", 0.7216f},
    {P::FourStraightOpen, "4 ST, Open, 2345-789T", 0.6809f},
    {P::QueenJackEightSuited, "QJ8s", 0.6348f},
    {P::ThreeStraightFlushOpen, "3 STFL, Open, 345s-89Ts", 0.6300f},
    {P::KingNineSuited, "KQ9s, KJ9s", 0.6253f},
    {P::OneHighOneGapSuited, "QT9s, JT8s, J98s", 0.6096f},
    {P::QueenJackSuited, "QJs", 0.6000f},
    {P::AceToJack, "AKQJ", 0.5938f},
    {P::KingQueenOrJackSuited, "KQs, KJs", 0.5858f},
    {P::AceHighSuited, "AKs, AQs, AJs", 0.5774f},
    {P::FourStraightInsideThreeHigh, "4 ST, Inside, 3 Hi Cards", 0.5319f},
    {P::ThreeStraightFlushTwoGapsOneHigh, "3 STFL, 2 Gaps, 1 Hi", 0.5318f},
    {P::ThreeStraightFlushOneGap, "3 STFL, 1 Gap, 0 Hi, +234s", 0.5260f},
    {P::KingQueenJack, "KQJ", 0.5153f},
    {P::QueenJack, "QJ", 0.5059f},
    {P::JackTenSuited, "JTs", 0.5008f},
    {P::KingQueenOrJack, "KQ, KJ", 0.4901f},
    {P::QueenTenSuited, "QTs", 0.4804f},
    {P::AceHigh, "AK, AQ, AJ", 0.4783f},
    {P::KingTenSuited, "KTs", 0.4749f},
    {P::Jack, "Jack", 0.4742f},
    {P::Queen, "Queen", 0.4704f},
    {P::King, "King", 0.4638f},
    {P::Ace, "Ace", 0.4622f},
    {P::ThreeStraightFlushTwoGapsNoHigh, "3 STFL, 2 Gaps, 0 Hi", 0.4376f},
    {P::Redraw, "Redraw", 0.3598f},
}};

// The flush row drops from 6 to 5 here and the full house from 9 to 8, which lowers holds that can
// end in a flush and so reorders the list from rank 23 on. AKQJ keeps 0.5938 in both tables, but 3
// STFL Open falls from 0.6300 to 0.5911, so AKQJ climbs from rank 27 to 23. When a value changes,
// the row has to move with it, because a row's position is its rank.
constexpr std::array<StrategyRow, 45> jacksEightFive{{
    {P::PatRoyal, "Pat Royal", 800.0000f},
    {P::PatStraightFlush, "Pat Straight Flush", 50.0000f},
    {P::PatFourOfAKind, "Pat Four of a kind", 25.0000f},
    {P::FourRoyal, "4 Royal", 18.2766f},
    {P::PatFullHouse, "Pat Full House", 8.0000f},
    {P::PatFlush, "Pat Flush", 5.0000f},
    {P::ThreeOfAKind, "Three of a Kind", 4.2461f},
    {P::PatStraight, "Pat Straight", 4.0000f},
    {P::FourStraightFlushOpen, "4 STFL, Open, 2345s-9TJQs", 3.3005f},
    {P::TwoPair, "Two Pair", 2.5106f},
    {P::FourStraightFlushInside, "4 STFL, Inside", 2.0817f},
    {P::HighPair, "High Pair JJ-AA", 1.5301f},
    {P::ThreeRoyal, "3 Royal", 1.2877f},
    {P::FourFlush, "4 Flush", 1.0532f},
    {P::TenToKing, "TJQK", 0.8723f},
    {P::LowPair, "Low Pair 22-TT", 0.8135f},
    {P::NineToQueen, "9TJQ", 0.7979f},
    {P::EightToJack, "89TJ", 0.7447f},
    {P::QueenJackNineSuited, "QJ9s", 0.6883f},
    {P::JackTenNineSuited, "JT9s", 0.6827f},
    {P::FourStraightOpen, "4 ST, Open, 2345-789T", 0.6809f},
    {P::QueenJackEightSuited, "QJ8s", 0.5941f},
    {P::AceToJack, "AKQJ", 0.5938f},
    {P::QueenJackSuited, "QJs", 0.5917f},
    {P::ThreeStraightFlushOpen, "3 STFL, Open, 345s-89Ts", 0.5911f},
    {P::KingNineSuited, "KQ9s, KJ9s", 0.5846f},
    {P::KingQueenOrJackSuited, "KQs, KJs", 0.5747f},
    {P::OneHighOneGapSuited, "QT9s, JT8s, J98s", 0.5698f},
    {P::AceHighSuited, "AKs, AQs, AJs", 0.5662f},
    {P::FourStraightInsideThreeHigh, "4 ST, Inside, 3 Hi Cards", 0.5319f},
    {P::KingQueenJack, "KQJ", 0.5153f},
    {P::QueenJack, "QJ", 0.5048f},
    {P::ThreeStraightFlushTwoGapsOneHigh, "3 STFL, 2 Gaps, 1 Hi", 0.4911f},
    {P::JackTenSuited, "JTs", 0.4897f},
    {P::KingQueenOrJack, "KQ, KJ", 0.4890f},
    {P::ThreeStraightFlushOneGap, "3 STFL, 1 Gap, 0 Hi, +234s", 0.4862f},
    {P::AceHigh, "AK, AQ, AJ", 0.4772f},
    {P::QueenTenSuited, "QTs", 0.4721f},
    {P::Jack, "Jack", 0.4707f},
    {P::Queen, "Queen", 0.4676f},
    {P::KingTenSuited, "KTs", 0.4637f},
    {P::King, "King", 0.4603f},
    {P::Ace, "Ace", 0.4582f},
    {P::ThreeStraightFlushTwoGapsNoHigh, "3 STFL, 2 Gaps, 0 Hi", 0.3969f},
    {P::Redraw, "Redraw", 0.3564f},
}};

// Ranks 1 to 18 are the same in both Bonus Deluxe tables.
constexpr std::array<StrategyRow, 47> deluxeEightSix{{
    {P::PatRoyal, "Pat Royal", 800.0000f},
    {P::PatFourOfAKind, "Pat Four of a Kind", 80.0000f},
    {P::PatStraightFlush, "Pat Straight Flush", 50.0000f},
    {P::FourRoyal, "4 Royal", 18.4255f},
    {P::PatFullHouse, "Pat Full House", 8.0000f},
    {P::ThreeOfAKind, "Three of a Kind", 6.5865f},
    {P::PatFlush, "Pat Flush", 6.0000f},
    {P::PatStraight, "Pat Straight", 4.0000f},
    {P::FourStraightFlushOpen, "4 STFL, Open, 2345s-9TJQs", 3.4282f},
    {P::FourStraightFlushInside, "4 STFL, Inside", 2.2307f},
    {P::TwoPair, "Two Pair", 1.5957f},
    {P::HighPair, "High Pair JJ-AA", 1.5206f},
    {P::ThreeRoyal, "3 Royal", 1.3006f},
    {P::FourFlush, "4 Flush", 1.2447f},
    {P::TenToKing, "TJQK", 0.8723f},
    {P::LowPair, "Low Pair 22-TT", 0.8063f},
    {P::NineToQueen, "9TJQ", 0.7979f},
    {P::EightToJack, "89TJ", 0.7447f},
    {P::QueenJackNineSuited, "QJ9s", 0.7086f},
    {P::JackTenNineSuited, "JT9s", 0.7021f},
    {P::FourStraightOpen, "4 ST, Open, 2345-789T", 0.6809f},
    {P::QueenJackEightSuited, "QJ8s", 0.6098f},
    {P::ThreeStraightFlushOpen, "3 STFL, Open, 345s-89Ts", 0.6050f},
    {P::KingNineSuited, "KQ9s, KJ9s", 0.6004f},
    {P::AceToJack, "AKQJ", 0.5938f},
    {P::OneHighOneGapSuited, "QT9s, JT8s, J98s", 0.5846f},
    {P::QueenJackSuited, "QJs", 0.5618f},
    {P::KingQueenOrJackSuited, "KQs, KJs", 0.5476f},
    {P::AceHighSuited, "AKs, AQs, AJs", 0.5393f},
    {P::FourStraightInsideThreeHigh, "4 ST, Inside, 3 Hi Cards", 0.5319f},
    {P::ThreeStraightFlushTwoGapsOneHigh, "3 STFL, 2 Gaps, 1 Hi", 0.5068f},
    {P::ThreeStraightFlushOneGap, "3 STFL, 1 Gap, 0 Hi, +234s", 0.5010f},
    {P::KingQueenJack, "KQJ", 0.4903f},
    {P::FourStraightInsideTwoHigh, "4 ST, Inside, 2 Hi Cards", 0.4681f},
    {P::QueenJack, "QJ", 0.4677f},
    {P::JackTenSuited, "JTs", 0.4626f},
    {P::KingQueenOrJack, "KQ, KJ", 0.4519f},
    {P::QueenTenSuited, "QTs", 0.4422f},
    {P::AceHigh, "AK, AQ, AJ", 0.4401f},
    {P::Jack, "Jack", 0.4389f},
    {P::KingTenSuited, "KTs", 0.4367f},
    {P::Queen, "Queen", 0.4351f},
    {P::King, "King", 0.4285f},
    {P::Ace, "Ace", 0.4268f},
    {P::ThreeStraightFlushTwoGapsNoHigh, "3 STFL, 2 Gaps, 0 Hi", 0.4126f},
    {P::FourStraightInside, "4 ST, Inside, 0 Hi Cards", 0.3404f},
    {P::Redraw, "Redraw", 0.3231f},
}};

// With the flush at 5 instead of 6, the order parts from the other Bonus Deluxe table at rank 19:
// QJ9s falls from 0.7086 to 0.6688, below the open four-card straight, which stays at 0.6809. KTs
// and King share 0.4266 to four decimals, so their order cannot be recovered from the values;
// sorting the rows again could swap ranks 42 and 43.
constexpr std::array<StrategyRow, 47> deluxeEightFive{{
    {P::PatRoyal, "Pat Royal", 800.0000f},
    {P::PatFourOfAKind, "Pat Four of a Kind", 80.0000f},
    {P::PatStraightFlush, "Pat Straight Flush", 50.0000f},
    {P::FourRoyal, "4 Royal", 18.2766f},
    {P::PatFullHouse, "Pat Full House", 8.0000f},
    {P::ThreeOfAKind, "Three of a Kind", 6.5865f},
    {P::PatFlush, "Pat Flush", 5.0000f},
    {P::PatStraight, "Pat Straight", 4.0000f},
    {P::FourStraightFlushOpen, "4 STFL, Open, 2345s-9TJQs", 3.3005f},
    {P::FourStraightFlushInside, "4 STFL, Inside", 2.0817f},
    {P::TwoPair, "Two Pair", 1.5957f},
    {P::HighPair, "High Pair JJ-AA", 1.5206f},
    {P::ThreeRoyal, "3 Royal", 1.2683f},
    {P::FourFlush, "4 Flush", 1.0532f},
    {P::TenToKing, "TJQK", 0.8723f},
    {P::LowPair, "Low Pair 22-TT", 0.8063f},
    {P::NineToQueen, "9TJQ", 0.7979f},
    {P::EightToJack, "89TJ", 0.7447f},
    {P::FourStraightOpen, "4 ST, Open, 2345-789T", 0.6809f},
    {P::QueenJackNineSuited, "QJ9s", 0.6688f},
    {P::JackTenNineSuited, "JT9s", 0.6633f},
    {P::AceToJack, "AKQJ", 0.5938f},
    {P::QueenJackEightSuited, "QJ8s", 0.5691f},
    {P::ThreeStraightFlushOpen, "3 STFL, Open, 345s-89Ts", 0.5661f},
    {P::KingNineSuited, "KQ9s, KJ9s", 0.5597f},
    {P::QueenJackSuited, "QJs", 0.5546f},
    {P::OneHighOneGapSuited, "QT9s, JT8s, J98s", 0.5449f},
    {P::KingQueenOrJackSuited, "KQs, KJs", 0.5376f},
    {P::FourStraightInsideThreeHigh, "4 ST, Inside, 3 Hi Cards", 0.5319f},
    {P::AceHighSuited, "AKs, AQs, AJs", 0.5291f},
    {P::KingQueenJack, "KQJ", 0.4903f},
    {P::FourStraightInsideTwoHigh, "4 ST, Inside, 2 Hi Cards", 0.4681f},
    {P::QueenJack, "QJ", 0.4677f},
    {P::ThreeStraightFlushTwoGapsOneHigh, "3 STFL, 2 Gaps, 1 Hi", 0.4661f},
    {P::ThreeStraightFlushOneGap, "3 STFL, 1 Gap, 0 Hi, +234s", 0.4612f},
    {P::JackTenSuited, "JTs", 0.4527f},
    {P::KingQueenOrJack, "KQ, KJ", 0.4519f},
    {P::AceHigh, "AK, AQ, AJ", 0.4401f},
    {P::Jack, "Jack", 0.4370f},
    {P::QueenTenSuited, "QTs", 0.4350f},
    {P::Queen, "Queen", 0.4339f},
    {P::KingTenSuited, "KTs", 0.4266f},
    {P::King, "King", 0.4266f},
    {P::Ace, "Ace", 0.4245f},
    {P::ThreeStraightFlushTwoGapsNoHigh, "3 STFL, 2 Gaps, 0 Hi", 0.3719f},
    {P::FourStraightInside, "4 ST, Inside, 0 Hi Cards", 0.3404f},
    {P::Redraw, "Redraw", 0.3211f},
}};

using RankIndex = std::array<std::uint8_t, kHoldPatternCount>;

// Inverts a list: the row position becomes the value and the pattern becomes the index. If a
// pattern were listed twice, the later row would win, so each pattern should appear once per
// table. Ranks are stored in eight bits, which limits a table to 255 rows.
template <std::size_t N> constexpr RankIndex rankIndexOf(const std::array<StrategyRow, N>& rows) {
    // Every entry starts at zero, and zero stays as the mark for a pattern without a row. The two
    // Jacks or Better tables have no FourStraightInside row, for example, so its rank there is 0,
    // while both Bonus Deluxe tables give it 46.
    RankIndex ranks{};
    for (std::size_t i = 0; i < N; ++i) {
        // Ranks count from 1 to keep 0 free for absent patterns: Pat Royal at i = 0 gets rank 1,
        // and Redraw at i = 44 in a 45-row table gets 45.
        ranks[static_cast<std::size_t>(rows[i].pattern)] = static_cast<std::uint8_t>(i + 1);
    }
    return ranks;
}

// Being constexpr, these are worked out by the compiler, and a pattern whose number lies outside
// the index stops the build instead of writing past the array. Each index follows its own table,
// so moving a row needs no second edit.
constexpr RankIndex jacksNineSixRanks = rankIndexOf(jacksNineSix);
constexpr RankIndex jacksEightFiveRanks = rankIndexOf(jacksEightFive);
constexpr RankIndex deluxeEightSixRanks = rankIndexOf(deluxeEightSix);
constexpr RankIndex deluxeEightFiveRanks = rankIndexOf(deluxeEightFive);

} // namespace

// Puts the pay table name in parentheses; an empty name gives "()".
std::string StrategyTable::label() const {
    std::string text = "(";
    text += payTable;
    text += ')';
    return text;
}

// Only two games have a fixed list here. Any other id gives an empty result, which callers have to
// check before asking for a table.
std::optional<StrategyGame> strategyGameFor(int gameId) {
    switch (gameId) {
    case game::JacksOrBetter:
        return StrategyGame::JacksOrBetter;
    case game::BonusDeluxe:
        return StrategyGame::BonusDeluxe;
    default:
        return std::nullopt;
    }
}

// The inverse of strategyGameFor for its two games. Everything that is not Jacks or Better maps to
// Bonus Deluxe, so a third StrategyGame value would silently be taken for it here, and in
// strategyTable too, until both are extended.
int gameIdFor(StrategyGame game) {
    return game == StrategyGame::JacksOrBetter ? game::JacksOrBetter : game::BonusDeluxe;
}

// The flag has no fixed meaning of better or worse: it selects the higher-valued list for Jacks or
// Better but the lower-valued one for Bonus Deluxe.
StrategyTable strategyTable(StrategyGame game, bool altPayTable) {
    // The name is looked up with the same flag that picks the rows below, so the two must agree on
    // which pay table counts as the alternative; otherwise a list would carry the wrong label.
    const std::string_view payTable = payTableName(gameIdFor(game), altPayTable);
    if (game == StrategyGame::JacksOrBetter) {
        // Rows and ranks must come from the same table. Mixing them would still compile, since
        // both indexes have one type, but would give wrong ranks from 23 on.
        return altPayTable ? StrategyTable{game, payTable, jacksNineSix, jacksNineSixRanks}
                           : StrategyTable{game, payTable, jacksEightFive, jacksEightFiveRanks};
    }
    // The flag chooses the table with the flush at 5 here, the reverse of the Jacks or Better
    // branch, where it chooses the one with the flush at 6.
    return altPayTable ? StrategyTable{game, payTable, deluxeEightFive, deluxeEightFiveRanks}
                       : StrategyTable{game, payTable, deluxeEightSix, deluxeEightSixRanks};
}

// Tries both flags and compares names exactly, case and spacing included. An empty result means
// neither table has that name. It differs from a found false, so callers must test whether there
// is a value before reading the flag.
std::optional<bool> altPayTableFor(StrategyGame game, std::string_view payTable) {
    for (const bool flag : {false, true}) {
        if (strategyTable(game, flag).payTable == payTable) {
            return flag;
        }
    }
    return std::nullopt;
}

// Lays out one row in fixed columns: 3 spaces, a rank of 2 places, 3 spaces, the name padded to
// 33, 2 spaces and the value in 8 places, 51 characters in all. The value 800.0000 fills its
// column exactly. The rank is printed as passed, not looked up from the row.
std::string formatStrategyLine(int rank, const StrategyRow& row) {
    // Names are at most 26 characters; the buffer holds the widest line with room to spare.
    char line[80];
    // A string_view need not end in a null character, so the length goes to the format as a
    // precision, which must be an int.
    const int nameWidth = static_cast<int>(row.name.size());
    // The L in the format requires a long double, hence the cast; changing one without the other
    // is undefined behaviour. snprintf cuts an overlong line at 79 characters and still ends it
    // with a null, which the conversion to std::string on return relies on.
    std::snprintf(line, sizeof line, "   %2d   %-33.*s  %8.4Lf", rank, nameWidth, row.name.data(),
                  static_cast<long double>(row.expectedValue));
    return line;
}

} // namespace vexley
