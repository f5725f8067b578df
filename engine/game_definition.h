#pragma once

// A game as data: its names, its pay categories lowest first with the kind of
// hand each holds and the words the screens show for it, how fours of a kind
// are paid by rank and kicker, the lowest paying pair, which cards are wild,
// its two named pay tables, its help blurb and its menu picture. The built-in
// games are entries of this kind (builtin_games.cpp); a player's game file
// makes one more. Nothing else in the program knows a game by anything but
// its entry.

#include "engine/card.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vexley {

// Credits paid per coin for each category index; unused entries are 0. The
// most categories a game has, "No Winner" included.
inline constexpr int kPayTableSize = 14;
using PayTable = std::array<std::int32_t, kPayTableSize>;

// The kinds of hand a pay category can hold. A game lists its categories in
// its own order; a kind it does not list pays nothing (a pair below the
// lowest paying one, a four of a rank no four category takes, ...).
enum class HandKind : std::uint8_t {
    NoWin,
    HighPair, // one pair of the lowest paying rank or better
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind, // of the ranks (and with the kickers) the category names
    StraightFlush,
    FiveOfAKind, // wild games
    WildRoyal,   // a royal flush made with a wild card
    FourDeuces,  // deuces wild
    RoyalFlush,  // natural
};

// A set of ranks, bit r for rank r (rank::Ace is bit 0).
using RankSet = std::uint16_t;
inline constexpr RankSet kAllRanks = (1u << kRankCount) - 1;

constexpr RankSet ranksFrom(int low, int high) {
    RankSet set = 0;
    for (int r = low; r <= high; ++r) {
        set |= static_cast<RankSet>(1u << r);
    }
    return set;
}
constexpr RankSet oneRank(int r) {
    return static_cast<RankSet>(1u << r);
}
constexpr bool hasRank(RankSet set, int r) {
    return (set >> r & 1u) != 0;
}

// The caption shown over a winning hand: two lines where one would not fit
// the win box, none for no win (never shown).
struct WinCaption {
    int lineCount = 0;
    std::array<std::string_view, 2> lines{};
};

constexpr WinCaption oneLine(std::string_view line) {
    return WinCaption{1, {line, {}}};
}
constexpr WinCaption twoLines(std::string_view top, std::string_view bottom) {
    return WinCaption{2, {top, bottom}};
}

struct CategoryDef {
    HandKind kind = HandKind::NoWin;
    // The catalogue's name: pay panels, statistics, settings ("4-Ace's").
    // Trailing blanks are part of some names and kept.
    std::string_view name;
    // One short line for boxes the catalogue's name does not fit; empty for
    // the kind's own ("Flush").
    std::string_view shortName;
    // The caption over a winning hand; no lines for the kind's own.
    WinCaption caption;
    // How a dealt hand that already pays is announced; empty for the
    // caption on one line.
    std::string_view possibleWin;
    // Fours of a kind: the ranks whose four this category takes, and the
    // fifth cards (kickers) it needs; no kickers means any fifth card. A
    // four with a kicker the category names goes there before a category
    // without kickers.
    RankSet fourRanks = 0;
    RankSet kickers = 0;
};

// Which cards are wild: the four Twos, or the joker of a 53-card deck.
struct WildCards {
    bool deuces = false;
    bool joker = false;

    friend bool operator==(const WildCards&, const WildCards&) = default;
};

// One named pay table of a game.
struct NamedPayTable {
    std::string_view name; // full-house pay / flush pay: "9/6"
    PayTable row{};
};

// The menu picture: the name on two lines over a coloured plate.
struct GameLogo {
    std::string_view line1;
    std::string_view line2;
    std::uint32_t plateRgb = 0; // 0xRRGGBB
};

struct GameDefinition {
    std::string_view key;           // the command line's --game value: "jacks"
    std::string_view catalogueName; // menu, game help: "Jacks or Better"
    std::string_view statsPageName; // statistics page title: "Deuces Poker"
    std::string_view statsButton;   // statistics page button: "Dbl Dbl Bonus"
    std::string_view keyWord;       // settings section: "DrawPoker"
    // Categories from "No Winner" (index 0) up; the index is the category
    // number the pay table, the statistics and the history use.
    std::vector<CategoryDef> categories;
    // The lowest rank whose pair pays (rank::Jack for Jacks or Better);
    // the Ace always pays when any pair does. Unused without a HighPair.
    int lowestPayingPair = rank::Jack;
    WildCards wild;
    // The regular table (the alternative flag clear) and the alternative one.
    std::array<NamedPayTable, 2> payTables;
    // What sets the game apart, for its help page; {braces} mark words the
    // help shows in its accent colour.
    std::string_view helpBlurb;
    GameLogo logo;
    bool playable = true; // has a game screen
};

} // namespace vexley
