/*
 * Turns a game's definition into lookup tables, sorts five-card hands into that game's categories,
 * and keeps the list of registered games. A new definition passes gameDefinitionProblem, then
 * addGame builds a GameRules from it at the end of the registry, where its index is its id. The
 * constructor works out the place of each kind of hand, the paying pairs and the category of every
 * four of a kind. categoryOf counts a hand's ranks, checks its suit and passes both to the natural
 * or the wild evaluator, which read those tables. Category 0 is no win throughout, so it also
 * serves as "nothing found".
 */
#include "engine/game_rules.h"

#include "engine/builtin_games.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace vexley {

namespace {

// Ten, Jack, Queen, King and Ace.
constexpr unsigned kRoyalRanks = (1u << rank::Ace) | (1u << rank::Ten) | (1u << rank::Jack) |
                                 (1u << rank::Queen) | (1u << rank::King);

// The ten runs of five ranks: A-2-3-4-5 up to 9-10-J-Q-K, and 10-J-Q-K-A.
constexpr std::array<unsigned, 10> kRuns = [] {
    std::array<unsigned, 10> runs{};
    for (int low = 0; low < 9; ++low) {
        runs[low] = 0x1Fu << low;
    }
    // The ace is bit 0, below the two, so no shift of five adjacent bits gives the run that ends
    // in an ace.
    runs[9] = kRoyalRanks;
    return runs;
}();

// Whether the ranks in `mask` fit in one run of five, so that the missing
// ranks (wild cards, or none) complete a straight.
constexpr bool fitsRun(unsigned mask) {
    // A mask fits when some run holds all of its ranks: 5, 6 and 8 fit 5-6-7-8-9, while 5 and 10
    // lie six ranks apart and fit none. A mask of five ranks fits only by being a run itself.
    // Repeated ranks do not show in a mask, so callers must rule out pairs first.
    return std::any_of(kRuns.begin(), kRuns.end(),
                       [mask](unsigned run) { return (mask & ~run) == 0; });
}

constexpr std::size_t kindIndex(HandKind kind) {
    return static_cast<std::size_t>(kind);
}

// One past the last rank: the extra column of fours_, used when the fifth card is unknown or does
// not count.
constexpr int kNoKicker = kRankCount;

// Whether a game with these wild cards can make a hand of `kind`.
bool kindPossible(HandKind kind, const WildCards& wild) {
    // There is no default case, so a compiler that warns about switches can point out a newly
    // added kind that has not been placed here.
    switch (kind) {
    case HandKind::NoWin:
    case HandKind::HighPair:
    case HandKind::TwoPair:
    case HandKind::ThreeOfAKind:
    case HandKind::Straight:
    case HandKind::Flush:
    case HandKind::FullHouse:
    case HandKind::FourOfAKind:
    case HandKind::StraightFlush:
    case HandKind::RoyalFlush:
        return true;
    case HandKind::FiveOfAKind:
    case HandKind::WildRoyal:
        return wild.deuces || wild.joker;
    case HandKind::FourDeuces:
        return wild.deuces;
    }
    return false;
}

// The ranges are compared directly, so the locale has no say: "deuces-9" passes, while "Deuces",
// "a b" and the empty key fail.
bool validKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The games, built-in ones first. The vector's room is reserved once, so
// adding a game never moves the others and every reference stays good.
std::vector<GameRules>& registry() {
    // Built on the first call, so the order in which static objects of different source files are
    // set up does not matter.
    static std::vector<GameRules> games = [] {
        std::vector<GameRules> list;
        list.reserve(static_cast<std::size_t>(kMaxGames));
        for (const GameDefinition& definition : builtInGames()) {
            // Checked only in builds with asserts; addGame checks its definitions in every build.
            assert(!gameDefinitionProblem(definition));
            // The id is the size before the game is appended, hence its index; gameRules relies on
            // the two being equal.
            list.emplace_back(static_cast<int>(list.size()), definition);
        }
        return list;
    }();
    return games;
}

} // namespace

// Expects a definition that gameDefinitionProblem accepts, since nothing is checked again here.
// The order matters: places_ must be filled before place() is asked about the high pair, and
// fours_ before the two flags are derived from it.
GameRules::GameRules(int gameId, GameDefinition definition)
    : id(gameId), definition_(std::move(definition)) {
    key = definition_.key;
    payTables = definition_.payTables;
    places_.fill(-1);
    for (std::size_t c = 0; c < definition_.categories.size(); ++c) {
        const CategoryDef& def = definition_.categories[c];
        names_.push_back(def.name);
        std::int8_t& place = places_[kindIndex(def.kind)];
        // The first category of a kind keeps the place. Only fours of a kind may have several, and
        // fours_ tells those apart.
        if (place < 0) {
            place = static_cast<std::int8_t>(c);
        }
    }
    // The ace is numbered below the two, so a range up to the King misses it and it is added by
    // hand. With Jack as the lowest paying pair the set is J, Q, K and A.
    if (place(HandKind::HighPair) >= 0) {
        payingPairs_ = static_cast<RankSet>(ranksFrom(definition_.lowestPayingPair, rank::King) |
                                            oneRank(rank::Ace));
    }
    // For each rank and fifth card, a category that names the kicker beats one that names none,
    // whatever their order in the list. If category 7 is any four aces and category 9 is four aces
    // with a 2, 3 or 4, then aces with a 3 give 9, and aces with a 9 or with no kicker give 7.
    // Among equals the first listed wins.
    for (int quad = 0; quad < kRankCount; ++quad) {
        for (int kicker = 0; kicker <= kNoKicker; ++kicker) {
            std::int8_t found = 0;
            std::int8_t plain = 0;
            for (std::size_t c = 0; c < definition_.categories.size(); ++c) {
                const CategoryDef& def = definition_.categories[c];
                if (def.kind != HandKind::FourOfAKind || !hasRank(def.fourRanks, quad)) {
                    continue;
                }
                if (def.kickers == 0) {
                    plain = plain == 0 ? static_cast<std::int8_t>(c) : plain;
                } else if (kicker != kNoKicker && hasRank(def.kickers, kicker) && found == 0) {
                    found = static_cast<std::int8_t>(c);
                }
            }
            fours_[static_cast<std::size_t>(quad)][static_cast<std::size_t>(kicker)] =
                found != 0 ? found : plain;
        }
    }
    std::int8_t firstFour = -1;
    for (int quad = 0; quad < kRankCount; ++quad) {
        const auto& row = fours_[static_cast<std::size_t>(quad)];
        const std::int8_t none = row[kNoKicker];
        // With deuces wild there is no four of a kind of twos, so that row may hold 0 and would
        // wrongly set the flags.
        if (definition_.wild.deuces && quad == rank::Two) {
            continue;
        }
        // Compares each rank's no-kicker category with that of the first rank looked at. If four
        // aces have category 8 and the other ranks category 7, the first rank after the ace sets
        // the flag.
        foursByRank_ = foursByRank_ || (firstFour >= 0 && none != firstFour);
        firstFour = firstFour < 0 ? none : firstFour;
        // The last column is the no-kicker entry itself, so the search stops before it.
        foursByKicker_ = foursByKicker_ || std::any_of(row.begin(), row.end() - 1,
                                                       [none](std::int8_t c) { return c != none; });
    }
}

GameInfo GameRules::info() const {
    return GameInfo{definition_.catalogueName,
                    definition_.statsPageName,
                    definition_.statsButton,
                    definition_.keyWord,
                    names_,
                    definition_.playable};
}

const CategoryDef& GameRules::category(int category) const {
    assert(category >= 0 && category < categoryCount());
    return definition_.categories[static_cast<std::size_t>(category)];
}

// Unlike category(), takes any number: 0, negative values and numbers past the last category all
// give NoWin.
HandKind GameRules::kindOf(std::int32_t category) const {
    return category > 0 && category < categoryCount() ? this->category(category).kind
                                                      : HandKind::NoWin;
}

// Any negative kicker selects the no-kicker column. The quad is not checked and must be a valid
// rank.
std::int8_t GameRules::fourCategory(int quad, int kicker) const {
    const int column = kicker < 0 ? kNoKicker : kicker;
    return fours_[static_cast<std::size_t>(quad)][static_cast<std::size_t>(column)];
}

// True when both games give every hand the same category number and kind. Names and pay tables are
// not compared, so games that differ only in those are alike.
bool GameRules::ranksAlike(const GameRules& other) const {
    if (categoryCount() != other.categoryCount() || wild() != other.wild() ||
        payingPairs_ != other.payingPairs_ || fours_ != other.fours_) {
        return false;
    }
    for (int c = 0; c < categoryCount(); ++c) {
        if (category(c).kind != other.category(c).kind) {
            return false;
        }
    }
    return true;
}

// Natural hands: no card is wild.
std::int32_t GameRules::naturalCategory(const std::array<std::uint8_t, kRankCount>& counts,
                                        bool suited) const {
    unsigned mask = 0;
    int pairs = 0;
    int pairRank = -1;
    int trips = 0;
    int quad = -1;
    int single = -1;
    for (int r = 0; r < kRankCount; ++r) {
        mask |= counts[r] != 0 ? 1u << r : 0u;
        switch (counts[r]) {
        case 1:
            single = r;
            break;
        case 2:
            ++pairs;
            pairRank = r;
            break;
        case 3:
            ++trips;
            break;
        case 4:
            quad = r;
            break;
        default:
            break;
        }
    }
    // A kind the game does not list has place -1, which becomes category 0.
    const auto orNoWin = [](std::int8_t place) { return std::max<std::int32_t>(place, 0); };
    // In a five-card hand with four of one rank, `single` can only be the fifth card, so it is the
    // kicker.
    if (quad >= 0) {
        return fourCategory(quad, single);
    }
    if (trips > 0) {
        return orNoWin(place(pairs > 0 ? HandKind::FullHouse : HandKind::ThreeOfAKind));
    }
    if (pairs == 2) {
        return orNoWin(place(HandKind::TwoPair));
    }
    if (pairs == 1) {
        return hasRank(payingPairs_, pairRank) ? orNoWin(place(HandKind::HighPair)) : 0;
    }
    // Every hand with a repeated rank has returned by now, so the mask holds five different ranks,
    // as fitsRun needs.
    const bool straight = fitsRun(mask);
    if (suited) {
        if (mask == kRoyalRanks) {
            return orNoWin(place(HandKind::RoyalFlush));
        }
        return orNoWin(place(straight ? HandKind::StraightFlush : HandKind::Flush));
    }
    return straight ? orNoWin(place(HandKind::Straight)) : 0;
}

// Wild games: each wild card stands for whatever card makes the best hand,
// so the hand is the best of the categories its other cards can reach.
std::int32_t GameRules::wildCategory(const std::array<std::uint8_t, kRankCount>& counts,
                                     bool suited) const {
    const int wild = counts[rank::Two];
    // Returned ahead of the comparison below, because four deuces also reach other categories:
    // with a King they make five of a kind and a wild royal as well.
    if (wild == 4 && place(HandKind::FourDeuces) >= 0) {
        return place(HandKind::FourDeuces);
    }
    // From here on the deuces are left out: the mask, the counts and the pairs describe the
    // natural cards only.
    unsigned mask = 0;
    int most = 0;
    int pairs = 0;
    bool payingPair = false;
    bool payingSingle = false;
    for (int r = 0; r < kRankCount; ++r) {
        if (r == rank::Two || counts[r] == 0) {
            continue;
        }
        mask |= 1u << r;
        most = std::max<int>(most, counts[r]);
        pairs += counts[r] == 2 ? 1 : 0;
        payingPair = payingPair || (counts[r] == 2 && hasRank(payingPairs_, r));
        payingSingle = payingSingle || hasRank(payingPairs_, r);
    }
    const bool allDifferent = most == 1;
    // The categories are listed from the lowest up, so the best is the
    // highest place that the hand reaches.
    std::int32_t best = 0;
    // A kind the game lacks has place -1 and cannot beat the starting 0, so no separate test is
    // needed.
    const auto reach = [&best](bool reached, std::int8_t place) {
        if (reached && place > best) {
            best = place;
        }
    };
    // One wild card pairs with any paying rank, so a lone King and a deuce are enough.
    reach(payingPair || (wild > 0 && payingSingle), place(HandKind::HighPair));
    reach(pairs == 2 && wild == 0, place(HandKind::TwoPair));
    reach(most + wild >= 3, place(HandKind::ThreeOfAKind));
    reach(allDifferent && fitsRun(mask), place(HandKind::Straight));
    reach(suited, place(HandKind::Flush));
    // Three and two, or two pairs and a wild card; anything more is four.
    reach((most == 3 && pairs == 1) || (pairs == 2 && wild == 1), place(HandKind::FullHouse));
    // Several ranks may reach four at once: 2-2-2-A-5 makes four aces or four fives, which may be
    // different categories, so each is tried. The kicker is read from the mask only when no card
    // is wild, as just then one other rank is sure to be left; a four made with wild cards uses
    // the no-kicker column.
    for (int r = 0; r < kRankCount; ++r) {
        if (r != rank::Two && counts[r] > 0 && counts[r] + wild >= 4) {
            reach(true, fourCategory(r, wild == 0 ? std::countr_zero(mask & ~(1u << r)) : -1));
        }
    }
    // Cards of one suit in a deck differ in rank, so allDifferent need not be asked again.
    reach(suited && fitsRun(mask), place(HandKind::StraightFlush));
    reach(most + wild == 5 || wild == 4, place(HandKind::FiveOfAKind));
    reach(suited && wild > 0 && (mask & ~kRoyalRanks) == 0, place(HandKind::WildRoyal));
    reach(suited && wild == 0 && mask == kRoyalRanks, place(HandKind::RoyalFlush));
    return best;
}

// `suited` must leave wild deuces out of account, as categoryOf does.
std::int32_t GameRules::categoryOfRanks(const std::array<std::uint8_t, kRankCount>& rankCounts,
                                        bool suited) const {
    return wildDeuces() ? wildCategory(rankCounts, suited) : naturalCategory(rankCounts, suited);
}

std::int32_t GameRules::categoryOf(const std::array<Card, kHandSize>& cards) const {
    std::array<std::uint8_t, kRankCount> counts{};
    int suit = -1;
    bool suited = true;
    for (const Card card : cards) {
        assert(isValidCard(card));
        ++counts[rankOf(card)];
        // A wild deuce is counted as a rank but has no say in the suit: four hearts and the two of
        // clubs are suited.
        if (wildDeuces() && rankOf(card) == rank::Two) {
            continue;
        }
        suited = suited && (suit < 0 || suit == suitOf(card));
        suit = suitOf(card);
    }
    return categoryOfRanks(counts, suited);
}

// An empty result means no table has the name. A result holding false is a match on the first
// table, so test for presence before reading the value.
std::optional<bool> GameRules::altPayTableNamed(std::string_view name) const {
    for (const bool alt : {false, true}) {
        if (payTable(alt).name == name) {
            return alt;
        }
    }
    return std::nullopt;
}

// Gives the first problem found, or nothing when the definition can be used. The constructor and
// the evaluators rely on what is checked here.
std::optional<std::string> gameDefinitionProblem(const GameDefinition& definition) {
    if (!validKey(definition.key)) {
        return "the key must be lower-case letters, digits and '-'";
    }
    if (definition.catalogueName.empty()) {
        return "the game has no name";
    }
    const auto& categories = definition.categories;
    if (categories.size() < 2 || categories.size() > static_cast<std::size_t>(kPayTableSize)) {
        return "a game has 1 to " + std::to_string(kPayTableSize - 1) + " paying categories";
    }
    if (definition.wild.deuces && definition.wild.joker) {
        return "the deuces and the joker cannot both be wild";
    }
    // Indexed by kind, so RoyalFlush must stay the highest numbered kind or a later one would fall
    // outside the array.
    std::array<int, kindIndex(HandKind::RoyalFlush) + 1> seen{};
    RankSet fours = 0;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const CategoryDef& def = categories[c];
        const std::string where = "category " + std::to_string(c);
        if ((c == 0) != (def.kind == HandKind::NoWin)) {
            return where + ": the first category, and only it, is no win";
        }
        if (def.name.empty()) {
            return where + " has no name";
        }
        if (!kindPossible(def.kind, definition.wild)) {
            return where + " (" + std::string(def.name) + ") needs wild cards the game lacks";
        }
        if (def.kind == HandKind::FourOfAKind) {
            if (def.fourRanks == 0 || (def.fourRanks & ~kAllRanks) != 0 ||
                (def.kickers & ~kAllRanks) != 0) {
                return where + " (" + std::string(def.name) + ") names no ranks for its fours";
            }
            // A category with kickers covers only some fifth cards, so it does not count as
            // covering its ranks.
            fours |= def.kickers == 0 ? def.fourRanks : 0;
        } else if (++seen[kindIndex(def.kind)] > 1) {
            return where + " (" + std::string(def.name) + ") repeats a kind of hand";
        }
    }
    const RankSet needed =
        definition.wild.deuces ? static_cast<RankSet>(kAllRanks & ~oneRank(rank::Two)) : kAllRanks;
    if ((fours & needed) != needed) {
        return "a four of a kind of some rank has no category";
    }
    if (seen[kindIndex(HandKind::RoyalFlush)] == 0) {
        return "the game has no royal flush";
    }
    // The ace, numbered below the two, is refused as well; the constructor adds it to the paying
    // pairs by itself.
    if (seen[kindIndex(HandKind::HighPair)] != 0 &&
        (definition.lowestPayingPair < rank::Two || definition.lowestPayingPair > rank::King)) {
        return "the lowest paying pair is not a rank from 2 to King";
    }
    for (const NamedPayTable& table : definition.payTables) {
        if (table.name.empty()) {
            return "a pay table has no name";
        }
        for (std::size_t c = 0; c < table.row.size(); ++c) {
            const std::int32_t pay = table.row[c];
            // With 10 categories, entries 1 to 9 may pay, while entry 0 and those from 10 on must
            // be 0.
            const bool used = c > 0 && c < categories.size();
            if (pay < 0 || pay > 100000 || (!used && pay != 0)) {
                return "pay table " + std::string(table.name) + " pays " + std::to_string(pay) +
                       " in category " + std::to_string(c);
            }
        }
    }
    // altPayTableNamed finds a table by its name alone, so equal names would hide the second
    // table.
    if (definition.payTables[0].name == definition.payTables[1].name) {
        return "the two pay tables have one name";
    }
    return std::nullopt;
}

int gameCount() {
    return static_cast<int>(registry().size());
}

// The span covers the games present at the call; one added later is not in it.
std::span<const GameRules> allGameRules() {
    return registry();
}

const GameRules& gameRules(int id) {
    assert(isValidGameId(id));
    return registry()[static_cast<std::size_t>(id)];
}

const GameRules* gameRulesByKey(std::string_view key) {
    for (const GameRules& rules : registry()) {
        if (rules.key == key) {
            return &rules;
        }
    }
    return nullptr;
}

int addGame(GameDefinition definition) {
    std::vector<GameRules>& games = registry();
    // The size test keeps the vector within its reserved room; growing past it would move the
    // games and break references already handed out.
    if (gameDefinitionProblem(definition) || gameRulesByKey(definition.key) != nullptr ||
        games.size() >= static_cast<std::size_t>(kMaxGames)) {
        return -1;
    }
    const int id = static_cast<int>(games.size());
    games.emplace_back(id, std::move(definition));
    return id;
}

} // namespace vexley
