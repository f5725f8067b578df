/*
 * Builds the catalogue of poker games once, on the first call, and hands out the same list from
 * then on. A game is put together from a category list made of shared pieces, a pair rank,
 * optional wild cards, two pay rows and its texts. The position of a category in its list is its
 * number, and entry n of a pay row is what category n pays, so a list and its rows have to change
 * together. The games with a paying pair share their first seven positions; after those they
 * differ in how they split the fours of a kind and where the straight flush stands.
 */
#include "engine/builtin_games.h"

namespace vexley {

namespace {

using K = HandKind;

// The categories every game of one pair and up shares, "No Winner" to the
// full house; the pair's name and announcement differ.
std::vector<CategoryDef> pairGameBase(std::string_view pairName, WinCaption pairCaption,
                                      std::string_view pairAnnouncement) {
    // The order fixes categories 0 to 6 of each list built on this one: 1 is the pair, 5 the
    // flush, 6 the full house. The changes {5, ...} and {6, ...} in the pair games' alternative
    // pay rows count on it, so a category added in between would move pays to the wrong hands. The
    // pair's name serves as its short name too.
    return {
        {K::NoWin, "No Winner", {}, {}, {}, 0, 0},
        {K::HighPair, pairName, pairName, pairCaption, pairAnnouncement, 0, 0},
        {K::TwoPair, "Two Pair", {}, {}, {}, 0, 0},
        {K::ThreeOfAKind, "3 of a Kind", {}, {}, {}, 0, 0},
        {K::Straight, "Straight", {}, {}, {}, 0, 0},
        {K::Flush, "Flush", {}, {}, {}, 0, 0},
        {K::FullHouse, "Full House", {}, {}, {}, 0, 0},
    };
}

// Bonus Deluxe passes its own announcement; the other callers take the default. possibleWinName
// prefers this text to the caption.
std::vector<CategoryDef> jacksBase(std::string_view announcement = "Jacks or Better") {
    return pairGameBase("Jacks or Better", twoLines("Pair of Jacks", "or Better"), announcement);
}

// `ranks` is the set of ranks the four may have and `kickers` the set for the fifth card, with 0
// for an entry that names no kicker. The announcement stays empty, so possibleWinName falls back
// on the caption.
CategoryDef four(std::string_view name, std::string_view shortName, WinCaption caption,
                 RankSet ranks, RankSet kickers = 0) {
    return {K::FourOfAKind, name, shortName, caption, {}, ranks, kickers};
}
// With short name and caption left empty, categoryLabels takes both from the kind of hand.
CategoryDef anyFour() {
    return four("4 of a Kind", {}, {}, kAllRanks);
}
// For kinds that need no rank set. The short labels follow the kind, which is why the category
// listed as "Royal Flush w/Deuce's" is captioned "Wild Royal".
CategoryDef plain(HandKind kind, std::string_view name) {
    return {kind, name, {}, {}, {}, 0, 0};
}

// Works on its own copy of `list` and puts `more` behind it in order, so the first addition to a
// seven-entry base becomes category 7. Callers spell out std::initializer_list because a bare
// braced list cannot be an operand of +.
std::vector<CategoryDef> operator+(std::vector<CategoryDef> list,
                                   std::initializer_list<CategoryDef> more) {
    list.insert(list.end(), more);
    return list;
}

// The rank groups of the bonus games' fours.
constexpr RankSet kAces = oneRank(rank::Ace);
// Ranks count from Ace = 0, so kAces, this set and kFivesToKings hold the ranks 0, 1 to 3 and 4 to
// 12. Together they cover the 13 ranks once each, and a four of any rank falls into exactly one of
// them.
constexpr RankSet kTwosToFours = ranksFrom(rank::Two, rank::Four);
constexpr RankSet kFivesToKings = ranksFrom(rank::Five, rank::King);
// A kicker set, ranks 0 to 3. It overlaps kAces and kTwosToFours, so it is no further group of
// fours beside them.
constexpr RankSet kAceToFours = ranksFrom(rank::Ace, rank::Four);

CategoryDef foursFivesToKings(std::string_view name) {
    return four(name, "4 5s-Ks", oneLine("4 5s thru Ks"), kFivesToKings);
}
CategoryDef foursTwosToFours() {
    return four("4-2's, 3's, 4's", "4 2s-4s", oneLine("4 2s, 3s, 4s"), kTwosToFours);
}
CategoryDef foursAces() {
    return four("4-Ace's", "4 Aces", oneLine("4 Aces"), kAces);
}
// The kicker set contains the four's own rank as well, which changes nothing: four 3s use up the
// 3s of the deck, so their fifth card can match only as an Ace, 2 or 4.
CategoryDef foursLowWithKicker() {
    return four("4-2's,3's,4's w/Ace,2,3,4", "4 2s-4s w/A-4", twoLines("4 2s,3s,4s", "w/A,2,3,4"),
                kTwosToFours, kAceToFours);
}
CategoryDef foursAcesWithKicker() {
    return four("4-Ace's w/any 2,3,4", "4 Aces w/2-4", oneLine("4 Aces w/2,3,4"), kAces,
                kTwosToFours);
}

// The bonus games' categories: Jacks or Better's to the full house, fours
// of 5s-Ks, 2s-4s and Aces, straight flush and royal.
std::vector<CategoryDef> bonusCategories(std::string_view highFoursName) {
    // Gives 12 categories: the fours take 7, 8 and 9, the straight flush 10 and the royal 11, so a
    // pay row for this list needs 12 entries. The callers' names for the high fours differ only in
    // a trailing blank, which categoryLabels trims off.
    return jacksBase() + std::initializer_list<CategoryDef>{
                             foursFivesToKings(highFoursName), foursTwosToFours(), foursAces(),
                             plain(K::StraightFlush, "Straight Flush"),
                             plain(K::RoyalFlush, "Royal Flush")};
}

std::vector<CategoryDef> jacksCategories() {
    // Ten categories: the single four is 7, the straight flush 8 and the royal 9.
    return jacksBase() +
           std::initializer_list<CategoryDef>{anyFour(), plain(K::StraightFlush, "Straight Flush"),
                                              plain(K::RoyalFlush, "Royal Flush")};
}

// Deuces wild games: three of a kind up, with five of a kind, a royal made
// with deuces and four deuces paid apart.
std::vector<CategoryDef> deucesCategories() {
    // Starts afresh instead of from the pair base, because no pair or two pair pays here, and so
    // the numbers differ: flush 3, full house 4, straight flush 6, five of a kind 7, four deuces
    // 9, royal 10. A list of changes taken over from a pair game would hit other hands.
    return {
        plain(K::NoWin, "No Winner"),
        plain(K::ThreeOfAKind, "3 of a Kind"),
        plain(K::Straight, "Straight"),
        plain(K::Flush, "Flush"),
        plain(K::FullHouse, "Full House"),
        anyFour(),
        plain(K::StraightFlush, "Straight Flush"),
        plain(K::FiveOfAKind, "5 of a Kind"),
        plain(K::WildRoyal, "Royal Flush w/Deuce's"),
        plain(K::FourDeuces, "4-Deuce's"),
        plain(K::RoyalFlush, "Royal Flush"),
    };
}

// A game's two tables: the regular one, and the alternative one with the
// entries `changes` sets (category, pay).
std::array<NamedPayTable, 2> tables(std::string_view name, const PayTable& row,
                                    std::string_view altName,
                                    std::initializer_list<std::pair<int, std::int32_t>> changes) {
    // The copy makes the alternative equal to the regular row except where `changes` says
    // otherwise. For Jacks or Better, {5, 6} and {6, 9} raise the flush from 5 to 6 and the full
    // house from 8 to 9, and the other pays stay as they are.
    PayTable alt = row;
    for (const auto& [category, pay] : changes) {
        // The category has to be an index inside the table. If two changes name the same one, the
        // later wins.
        alt[static_cast<std::size_t>(category)] = pay;
    }
    // The outer braces belong to std::array, the next pair to the plain array inside it and the
    // innermost to the two named tables. The regular one comes first, at index 0.
    return {{{name, row}, {altName, alt}}};
}

// The definitions are filled in by position, so the order of the values matters. The empty braces
// after the pair rank are the place where the two deuces games pass their WildCards.
std::vector<GameDefinition> makeBuiltInGames() {
    // A game's index here is its id, so one inserted before others would shift the ids of those
    // behind it. Jacks or Better is 0, Super Aces 8, and the second menu page starts with Aces and
    // Faces at 9.
    std::vector<GameDefinition> games;

    // The label of a pay table names the full house before the flush, the reverse of their order
    // in the row: "8/5" means 8 in entry 6 and 5 in entry 5.
    games.push_back(
        {"jacks",
         "Jacks or Better",
         "Jacks or Better",
         "Jacks or Better",
         "DrawPoker",
         jacksCategories(),
         rank::Jack,
         {},
         tables("8/5", {0, 1, 2, 3, 4, 5, 8, 25, 50, 250}, "9/6", {{5, 6}, {6, 9}}),
         "The classic game: a pair of Jacks or better is the lowest win, and every four of a "
         "kind pays alike.",
         {"Jacks", "or Better", 0x1E46BE},
         true});

    // Traced through the regular row: four Kings are entry 7 and pay 25, four 3s entry 8 and 40,
    // four Aces entry 9 and 80.
    games.push_back(
        {"bonus",
         "Bonus Poker",
         "Bonus Poker",
         "Bonus Poker",
         "BonusPoker",
         bonusCategories("4-5's thru King's "),
         rank::Jack,
         {},
         tables("8/5", {0, 1, 2, 3, 4, 5, 8, 25, 40, 80, 50, 250}, "10/8", {{5, 8}, {6, 10}}),
         "Fours of a kind pay by their rank: four Aces most, then four 2s, 3s or "
         "4s, then four 5s through Kings.",
         {"Bonus", "Poker", 0x0E8C46},
         true});

    // A higher category number does not mean a higher pay: the fours at entry 7 pay 80, the
    // straight flush at entry 8 pays 50.
    games.push_back(
        {"deluxe",
         "Bonus Deluxe",
         "Bonus Deluxe",
         "Bonus Deluxe",
         "BonusDeluxe",
         jacksBase("Pair of Jacks or Better") +
             std::initializer_list<CategoryDef>{anyFour(),
                                                plain(K::StraightFlush, "Straight Flush"),
                                                plain(K::RoyalFlush, "Royal Flush")},
         rank::Jack,
         {},
         tables("8/6", {0, 1, 1, 3, 4, 6, 8, 80, 50, 250}, "8/5", {{5, 5}}),
         "A pair of Jacks or better is the lowest win; two pair pays only its bet back, but "
         "every four of a kind pays 80.",
         {"Bonus", "Deluxe", 0xBE0E28},
         true});

    // The label "3/2" is again full house and flush, but in this list they are entries 4 and 3.
    // That is why "4/3" is made with {3, 3} and {4, 4}.
    games.push_back(
        {"deuces",
         "Deuces Wild",
         "Deuces Poker",
         "Deuces Wild",
         "DeucesPoker",
         deucesCategories(),
         rank::Jack,
         WildCards{true, false},
         tables("3/2", {0, 1, 2, 2, 3, 4, 10, 16, 25, 200, 250}, "4/3", {{3, 3}, {4, 4}}),
         "The four 2s ({deuces}) are wild: each stands for any card. Three of a "
         "kind is the lowest win; five of a kind, a royal made with deuces ({Wild "
         "Royal}) and {Four Deuces} have pays of their own.",
         {"Deuces", "Wild", 0x00828C},
         true});

    // The list has the same shape as Bonus Poker's, and the row makes the difference: four Aces
    // pay 160 instead of 80, while two pair drops from 2 to 1.
    games.push_back(
        {"double-bonus",
         "Double Bonus",
         "Double Bonus",
         "Double Bonus",
         "DoubleBonus",
         bonusCategories("4-5's thru King's"),
         rank::Jack,
         {},
         tables("9/6", {0, 1, 1, 3, 5, 6, 9, 50, 80, 160, 50, 250}, "10/7", {{5, 7}, {6, 10}}),
         "Fours of a kind pay by their rank: four Aces most, then four 2s, 3s or "
         "4s, then four 5s through Kings.",
         {"Double", "Bonus", 0x7828B4},
         true});

    // The kicker versions are categories of their own, which brings the row to 14 entries. Four 3s
    // with a 9 pay 80 from entry 8, with an Ace 160 from entry 10; four Aces with a King pay 160
    // from entry 9, with a 2 400 from entry 11.
    games.push_back(
        {"double-double",
         "Double Double Bonus",
         "Double-Double Bonus",
         "Dbl Dbl Bonus",
         "DoubleDoubleBonus",
         jacksBase() +
             std::initializer_list<CategoryDef>{
                 foursFivesToKings("4-5's thru King's"), foursTwosToFours(), foursAces(),
                 foursLowWithKicker(), foursAcesWithKicker(),
                 plain(K::StraightFlush, "Straight Flush"), plain(K::RoyalFlush, "Royal Flush")},
         rank::Jack,
         {},
         tables("9/6", {0, 1, 1, 3, 4, 6, 9, 50, 80, 160, 160, 400, 50, 250}, "9/5", {{5, 5}}),
         "Fours of a kind pay by their rank, and the fifth card, the {kicker}, counts: four "
         "Aces with a 2, 3 or 4, and four 2s, 3s or 4s with an Ace, 2, 3 or 4, pay far more "
         "than without.",
         {"Double Double", "Bonus", 0xC85A0A},
         true});

    // Splitting the 5s to Kings after the Ten gives four groups of fours, entries 7 to 10, and
    // moves the straight flush to 11 and the royal to 12. The groups are listed by rising pay: 50,
    // 80, 120, 160.
    games.push_back(
        {"super-double",
         "Super Double Bonus",
         "Super-Double Bonus",
         "Super Dbl Bonus",
         "SuperDoubleBonus",
         jacksBase() +
             std::initializer_list<CategoryDef>{
                 four("4-5's thru 10's ", "4 5s-10s", oneLine("4 5s thru 10s"),
                      ranksFrom(rank::Five, rank::Ten)),
                 foursTwosToFours(),
                 four("4-J's, Q's, K's", "4 Js-Ks", oneLine("4 Js, Qs, Ks"),
                      ranksFrom(rank::Jack, rank::King)),
                 foursAces(), plain(K::StraightFlush, "Straight Flush"),
                 plain(K::RoyalFlush, "Royal Flush")},
         rank::Jack,
         {},
         tables("9/5", {0, 1, 1, 3, 4, 5, 9, 50, 80, 120, 160, 80, 250}, "8/5", {{6, 8}}),
         "Fours of a kind pay by their rank: four Aces most, then four Jacks, Queens or "
         "Kings, then four 2s, 3s or 4s, then four 5s through 10s.",
         {"Super Double", "Bonus", 0xB41482},
         true});

    // Triple Double Bonus lists the straight flush below the fours, and pays
    // four Aces with a 2, 3 or 4 800 per coin, as every published table does.
    games.push_back(
        {"triple-double",
         "Triple Double Bonus",
         "Triple-Double Bonus",
         "Triple Dbl Bonus",
         "TripleDoubleBonus",
         jacksBase() +
             std::initializer_list<CategoryDef>{
                 plain(K::StraightFlush, "Straight Flush"), foursFivesToKings("4-5's thru King's"),
                 foursTwosToFours(), foursAces(), foursLowWithKicker(), foursAcesWithKicker(),
                 plain(K::RoyalFlush, "Royal Flush")},
         rank::Jack,
         {},
         tables("9/7", {0, 1, 1, 2, 4, 7, 9, 50, 50, 80, 160, 400, 800, 400}, "9/6", {{5, 6}}),
         "Fours of a kind pay by their rank, and the fifth card, the {kicker}, counts: four "
         "Aces with a 2, 3 or 4, and four 2s, 3s or 4s with an Ace, 2, 3 or 4, pay far more "
         "than without.",
         {"Triple Double", "Bonus", 0x282896},
         true});

    // Four Aces, entry 9, pay 400 here, more than the royal's 250 in entry 11.
    games.push_back({"super-aces",
                     "Super Aces Bonus",
                     "Super Aces",
                     "Super Aces Bonus",
                     "SuperAces",
                     bonusCategories("4-5's thru King's "),
                     rank::Jack,
                     {},
                     tables("8/5", {0, 1, 1, 3, 4, 5, 8, 50, 80, 400, 60, 250}, "7/5", {{6, 7}}),
                     "Fours of a kind pay by their rank: four Aces most, then four 2s, 3s or "
                     "4s, then four 5s through Kings.",
                     {"Super Aces", "Bonus", 0x1E1E28},
                     true});

    // Aces and Faces: fours of Jacks, Queens or Kings and of Aces pay more.
    games.push_back(
        {"aces-faces",
         "Aces and Faces",
         "Aces and Faces",
         "Aces and Faces",
         "AcesAndFaces",
         jacksBase() +
             std::initializer_list<CategoryDef>{
                 four("4-2's thru 10's", "4 2s-10s", oneLine("4 2s thru 10s"),
                      ranksFrom(rank::Two, rank::Ten)),
                 four("4-J's, Q's, K's", "4 Js-Ks", oneLine("4 Js, Qs, Ks"),
                      ranksFrom(rank::Jack, rank::King)),
                 foursAces(), plain(K::StraightFlush, "Straight Flush"),
                 plain(K::RoyalFlush, "Royal Flush")},
         rank::Jack,
         {},
         tables("8/5", {0, 1, 2, 3, 4, 5, 8, 25, 40, 80, 50, 250}, "7/5", {{6, 7}}),
         "Jacks or Better with a bonus for the faces: four Aces pay most, then four Jacks, "
         "Queens or Kings, then every other four.",
         {"Aces and", "Faces", 0x8C5A14},
         true});

    // Aces and Eights: four Aces or Eights pay most, four Sevens next.
    constexpr RankSet kAcesOrEights = oneRank(rank::Ace) | oneRank(rank::Eight);
    // The first four takes the ranks the other two leave: without Ace, Seven and Eight ten of the
    // 13 remain, so no four fits two entries. The complement also sets bits beyond the ranks, and
    // the & with kAllRanks clears them.
    games.push_back(
        {"aces-eights",
         "Aces and Eights",
         "Aces and Eights",
         "Aces and Eights",
         "AcesAndEights",
         jacksBase() +
             std::initializer_list<CategoryDef>{
                 four("4 of a Kind", {}, {},
                      static_cast<RankSet>(kAllRanks & ~(kAcesOrEights | oneRank(rank::Seven)))),
                 four("4-7's", "4 Sevens", oneLine("4 Sevens"), oneRank(rank::Seven)),
                 four("4-Ace's or 8's", "4 Aces/8s", oneLine("4 Aces or 8s"), kAcesOrEights),
                 plain(K::StraightFlush, "Straight Flush"), plain(K::RoyalFlush, "Royal Flush")},
         rank::Jack,
         {},
         tables("8/5", {0, 1, 2, 3, 4, 5, 8, 25, 50, 80, 50, 250}, "7/5", {{6, 7}}),
         "The dead man's hand pays: four Aces or four 8s pay most, four 7s next, every other "
         "four of a kind alike.",
         {"Aces and", "Eights", 0x2E7D32},
         true});

    // All American: straights, flushes and full houses all pay 8, two pair
    // only its bet back, a straight flush 200.
    games.push_back({"all-american",
                     "All American",
                     "All American",
                     "All American",
                     "AllAmerican",
                     jacksCategories(),
                     rank::Jack,
                     {},
                     tables("8/8", {0, 1, 1, 3, 8, 8, 8, 40, 200, 250}, "7/7", {{5, 7}, {6, 7}}),
                     "Straights, flushes and full houses pay alike, and a straight flush pays "
                     "200; two pair pays only its bet back.",
                     {"All", "American", 0xA01E46},
                     true});

    // Tens or Better: a pair of Tens already pays.
    games.push_back(
        {"tens",
         "Tens or Better",
         "Tens or Better",
         "Tens or Better",
         "TensOrBetter",
         pairGameBase("Tens or Better", twoLines("Pair of Tens", "or Better"), "Tens or Better") +
             std::initializer_list<CategoryDef>{anyFour(),
                                                plain(K::StraightFlush, "Straight Flush"),
                                                plain(K::RoyalFlush, "Royal Flush")},
         rank::Ten,
         {},
         tables("6/5", {0, 1, 2, 3, 4, 5, 6, 25, 50, 250}, "5/5", {{6, 5}}),
         "A pair of Tens or better is the lowest win, one rank lower than in Jacks or Better, "
         "and the full house pays less for it.",
         {"Tens", "or Better", 0x14786E},
         true});

    // White Hot Aces: the bonus fours paid high, four Aces 240.
    games.push_back({"white-hot-aces",
                     "White Hot Aces",
                     "White Hot Aces",
                     "White Hot Aces",
                     "WhiteHotAces",
                     bonusCategories("4-5's thru King's"),
                     rank::Jack,
                     {},
                     tables("9/5", {0, 1, 1, 3, 4, 5, 9, 50, 120, 240, 80, 250}, "8/5", {{6, 8}}),
                     "Fours of a kind pay by their rank and pay high: four Aces 240, four 2s, "
                     "3s or 4s 120, four 5s through Kings 50; two pair pays only its bet "
                     "back.",
                     {"White Hot", "Aces", 0x5A6478},
                     true});

    // Loose Deuces: deuces wild with four deuces paid 500.
    games.push_back({"loose-deuces",
                     "Loose Deuces",
                     "Loose Deuces",
                     "Loose Deuces",
                     "LooseDeuces",
                     deucesCategories(),
                     rank::Jack,
                     WildCards{true, false},
                     tables("17/10", {0, 1, 2, 2, 3, 4, 10, 17, 25, 500, 250}, "15/10", {{7, 15}}),
                     "The four 2s ({deuces}) are wild, as in Deuces Wild, and {Four Deuces} pay "
                     "500 a coin; five of a kind pays 17 and a straight flush 10.",
                     {"Loose", "Deuces", 0x2E8B57},
                     true});

    return games;
}

} // namespace

// Callers may keep the reference, since the vector is const and lives until static objects are
// destroyed at program exit.
const std::vector<GameDefinition>& builtInGames() {
    // A local static is initialised when control first gets here, and other threads wait until
    // that is done. The list is therefore built once and does not depend on the order in which
    // source files initialise their globals.
    static const std::vector<GameDefinition> games = makeBuiltInGames();
    return games;
}

} // namespace vexley
