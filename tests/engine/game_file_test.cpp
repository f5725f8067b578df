// A player's game file read into a game: what a valid file makes, the line
// and reason of every kind of refusal, a made game played and its strategy
// list derived, and a file refused once the registry is full.

#include "engine/game_file.h"
#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"
#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

#include <string>

namespace vexley {
namespace {

using test::cards;

// Jacks or Better with four Jacks paid apart: the example of the game files'
// guide.
constexpr const char* kDoubleJacks = R"(; Double Jacks: four Jacks pay 100 a coin.
[Game]
Parent=jacks
Key=double-jacks
Name=Double Jacks
Help=Jacks or Better, and four {Jacks} pay 100 a coin, four times any other four.
Logo=Double|Jacks|#1E6E3C

[Categories]
1=HighPair|Jacks or Better
2=TwoPair|Two Pair
3=ThreeOfAKind|3 of a Kind
4=Straight|Straight
5=Flush|Flush
6=FullHouse|Full House
7=Four|4 of a Kind|A-T/Q-K
8=Four|4-Jack's|J
9=StraightFlush|Straight Flush
10=RoyalFlush|Royal Flush

[Pays]
Table1=8/5|1,2,3,4,5,8,25,100,50,250
Table2=9/6|1,2,3,4,6,9,25,100,50,250
)";

// The smallest file: a parent, a key and a name.
std::string minimal(const std::string& more = {}) {
    return "[Game]\nParent=jacks\nKey=my-jacks\nName=My Jacks\n" + more;
}

// What a valid file is expected to become. Values the file leaves out are those of its parent, or
// follow from its key and name.
struct ValidCase {
    std::string text;
    const char* key;
    const char* name;
    const char* statsButton;
    // Counts the no-win category as well, which a file does not list: Double Jacks numbers ten
    // categories and has 11.
    int categoryCount;
    int lowestPair;
    bool deuces;
    const char* table1;
    // Read at index 6 of the row. The file's first pay belongs to category 1, so in 1,2,3,4,5,8
    // the 8 is the sixth pay and lands there.
    std::int32_t table1FullHouse; // category 6's pay
    const char* table2;
    const char* logoLine1;
    // The logo's #RRGGBB as one number: #1E6E3C becomes 0x1E6E3C.
    std::uint32_t plate;
};

TEST(GameFile, ValidFilesMakeTheirGames) {
    // A pay table lists one pay fewer than the game has categories, since no win is left out: the
    // Table2 of the fourth case has nine pays for ten categories. Replacing that table leaves
    // Table1 at the parent's 8/5. The third case also shows that blanks inside the section
    // brackets and around keys and values are dropped, and that a lower-case rank is accepted.
    const ValidCase cases[] = {
        // Everything else is the parent's; the logo shows the name.
        {minimal(), "my-jacks", "My Jacks", "My Jacks", 10, rank::Jack, false, "8/5", 8, "9/6",
         "My Jacks", 0x1E46BE},
        {kDoubleJacks, "double-jacks", "Double Jacks", "Double Jacks", 11, rank::Jack, false, "8/5",
         8, "9/6", "Double", 0x1E6E3C},
        // Blanks, comments, Windows line ends and a byte order mark.
        {"\xEF\xBB\xBF# mine\r\n[ Game ]\r\n  Parent = tens \r\nKey=my-tens\r\n; note\r\n"
         "Name = Low Tens\r\nStatsButton=Tens Low\r\nLowestPair=t\r\n",
         "my-tens", "Low Tens", "Tens Low", 10, rank::Ten, false, "6/5", 6, "5/5", "Low Tens",
         0x14786E},
        // One table changed, the other the parent's.
        {minimal("LowestPair=Q\n[Pays]\nTable2=7/5|1,2,3,4,5,7,25,50,250\n"), "my-jacks",
         "My Jacks", "My Jacks", 10, rank::Queen, false, "8/5", 8, "7/5", "My Jacks", 0x1E46BE},
        // Deuces made wild over Jacks or Better's categories; a logo of one line.
        {minimal("Wild=deuces\nLogo=Wild Jacks||#000000\n"), "my-jacks", "My Jacks", "My Jacks", 10,
         rank::Jack, true, "8/5", 8, "9/6", "Wild Jacks", 0},
    };
    for (const ValidCase& c : cases) {
        SCOPED_TRACE(c.text);
        const GameFileRead read = readGameFile(c.text);
        // Stops the test at a refused file, because the definition is dereferenced next, and shows
        // the reader's own message as the cause.
        ASSERT_TRUE(read.ok()) << read.message();
        const GameDefinition& def = *read.definition;
        EXPECT_EQ(def.key, c.key);
        EXPECT_EQ(def.catalogueName, c.name);
        // None of these files has a StatsPage line, so the page name falls back to Name. The
        // button does the same unless StatsButton is given, as in the Low Tens case.
        EXPECT_EQ(def.statsPageName, c.name);
        EXPECT_EQ(def.statsButton, c.statsButton);
        // The key word is derived from the file's key with a fixed prefix, so my-jacks becomes
        // Game-my-jacks.
        EXPECT_EQ(def.keyWord, "Game-" + std::string(c.key));
        EXPECT_EQ(static_cast<int>(def.categories.size()), c.categoryCount);
        EXPECT_EQ(def.lowestPayingPair, c.lowestPair);
        EXPECT_EQ(def.wild.deuces, c.deuces);
        EXPECT_EQ(def.payTables[0].name, c.table1);
        EXPECT_EQ(def.payTables[0].row[6], c.table1FullHouse);
        EXPECT_EQ(def.payTables[1].name, c.table2);
        EXPECT_EQ(def.logo.line1, c.logoLine1);
        EXPECT_EQ(def.logo.plateRgb, c.plate);
        // A file that reads without a refusal must also pass the check on finished definitions, so
        // the reader may not let through anything that check turns down.
        EXPECT_FALSE(gameDefinitionProblem(def));
    }
}

TEST(GameFile, CategoriesKeepTheParentsWordsOrShowTheirOwnName) {
    const GameFileRead read = readGameFile(kDoubleJacks);
    ASSERT_TRUE(read.ok()) << read.message();
    const GameDefinition& def = *read.definition;
    // Jacks or Better's pair keeps its two-line caption; four Jacks is new.
    EXPECT_EQ(def.categories[1].caption.lineCount, 2);
    EXPECT_EQ(def.categories[1].caption.lines[0], "Pair of Jacks");
    // The index is the number used in the file, because place 0 is the no-win category that the
    // file does not mention.
    const CategoryDef& jacks = def.categories[8];
    EXPECT_EQ(jacks.kind, HandKind::FourOfAKind);
    EXPECT_EQ(jacks.fourRanks, oneRank(rank::Jack));
    // An empty set, as the file's line ends after the ranks and names no kickers.
    EXPECT_EQ(jacks.kickers, 0);
    EXPECT_EQ(jacks.shortName, "4-Jack's");
    EXPECT_EQ(jacks.caption.lines[0], "4-Jack's");
    // A-T/Q-K covers all the ranks except the Jack, so the two fours share no rank and four Jacks
    // can only fall under category 8.
    EXPECT_EQ(def.categories[7].fourRanks, kAllRanks & ~oneRank(rank::Jack));
    EXPECT_EQ(def.payTables[1].row[8], 100);
    EXPECT_EQ(def.payTables[1].row[10], 250);
    // Ten listed pays fill places 1 to 10, and the places after the last category stay at 0.
    EXPECT_EQ(def.payTables[1].row[11], 0);
}

TEST(GameFile, KickersAndRankRuns) {
    // Category 2 takes fours of any rank, so 3 and 4 overlap it, and the file is still valid.
    // Ranks may be written in lower case, as runs, or one by one with slashes.
    const GameFileRead read = readGameFile(minimal("[Categories]\n1=HighPair|Jacks or Better\n"
                                                   "2=Four|4 of a Kind|A-K\n"
                                                   "3=Four|4 Aces w/2-4|a|2-4\n"
                                                   "4=Four|4 Low|2/3/4|A/2-4\n"
                                                   "5=RoyalFlush|Royal Flush\n"
                                                   "[Pays]\nTable1=A|1,25,160,80,800\n"
                                                   "Table2=B|1,25,400,160,800\n"));
    ASSERT_TRUE(read.ok()) << read.message();
    const GameDefinition& def = *read.definition;
    EXPECT_EQ(def.categories[2].fourRanks, kAllRanks);
    EXPECT_EQ(def.categories[3].fourRanks, oneRank(rank::Ace));
    EXPECT_EQ(def.categories[3].kickers, ranksFrom(rank::Two, rank::Four));
    // 2/3/4 gives the same set as the run 2-4, so the spelling leaves no trace in the definition.
    EXPECT_EQ(def.categories[4].fourRanks, ranksFrom(rank::Two, rank::Four));
    // The Ace counts as the lowest rank here, so A/2-4 joins up into the single run from Ace to
    // Four.
    EXPECT_EQ(def.categories[4].kickers, ranksFrom(rank::Ace, rank::Four));
}

struct InvalidCase {
    std::string text;
    // Counted from 1. A value of 0 means the reason concerns the file as a whole or the registry,
    // and no single line.
    int line;
    const char* reason;
};

TEST(GameFile, RefusedFilesNameTheLineAndTheReason) {
    const std::string categories = "[Categories]\n1=HighPair|Jacks or Better\n"
                                   "2=Four|4 of a Kind|A-K\n3=RoyalFlush|Royal Flush\n";
    const InvalidCase cases[] = {
        {"", 0, "the file has no [Game] section"},
        {std::string(kMaxGameFileBytes + 1, ';'), 0, "the file is larger than 64 KiB"},
        {"Parent=jacks\n[Game]\n", 1,
         "Parent= comes before any section: the file starts with [Game]"},
        {"[Game]\n\n[Rules]\n", 3,
         "unknown section [Rules]: the sections are [Game], [Categories] and [Pays]"},
        {"[Game]\n[Pays]\n[Game]\n", 3, "[Game] is given twice (first on line 1)"},
        {"[Game\n", 1, "a section line is a name in brackets: [Game]"},
        {"[Game]\nParent jacks\n", 2, "expected Key=Value, a [Section] or a ; comment"},
        {"[Game]\n=jacks\n", 2, "the line has no key before its ="},
        {"[Game]\nName=A\tB\nHelp=\x01\n", 3, "the line holds a control character"},
        {"[Game]\nName=\xC3\n", 2, "the line is not UTF-8 text"},
        {minimal("Key=other\n"), 5, "Key is given twice in [Game] (first on line 3)"},
        {minimal("Colour=red\n"), 5,
         "unknown key Colour in [Game]: the keys are Parent, Key, Name, StatsPage, StatsButton, "
         "LowestPair, Wild, Help and Logo"},
        {minimal("[Pays]\nTable3=x|1\n"), 6,
         "unknown key Table3 in [Pays]: the keys are Table1 and Table2"},
        {"[Game]\nKey=mine\nName=Mine\n", 1, "[Game] has no Parent="},
        {"[Game]\nParent=jacks\nName=Mine\n", 1, "[Game] has no Key="},
        {"[Game]\nParent=jacks\nKey=mine\n", 1, "[Game] has no Name="},
        {"[Game]\nParent=poker\nKey=mine\nName=Mine\n", 2,
         "there is no game \"poker\" to start from: Parent is a game's key, such as jacks"},
        {"[Game]\nParent=jacks\nKey=jacks\nName=Mine\n", 3,
         "the key \"jacks\" is taken by Jacks or Better"},
        {"[Game]\nParent=jacks\nKey=My Game\nName=Mine\n", 3,
         "the key \"My Game\" is not lower-case letters, digits and '-' (at most 32)"},
        {"[Game]\nParent=jacks\nKey=mine\nName=Deuces Wild\n", 4,
         "the name \"Deuces Wild\" is taken by the game deuces"},
        {"[Game]\nParent=jacks\nKey=mine\nName=\n", 4, "Name is empty"},
        {"[Game]\nParent=jacks\nKey=mine\nName=A Very Long Name For A Little Button\n", 4,
         "the name is too long for a statistics button: give a StatsButton of at most 24 "
         "characters"},
        {minimal("Wild=joker\n"), 5, "a wild joker cannot be played yet: Wild is none or deuces"},
        {minimal("Wild=sevens\n"), 5, "Wild is none or deuces, not \"sevens\""},
        {"[Game]\nParent=deuces\nKey=mine\nName=Mine\nWild=none\n", 5,
         "category 7 (5 of a Kind) needs wild cards the game lacks"},
        {minimal("LowestPair=A\n"), 5,
         "LowestPair is a rank from 2 to K (an Ace pair pays whenever a pair does), not \"A\""},
        {minimal("Logo=One|#123456\n"), 5, "a logo is Line1|Line2|#RRGGBB (Line2 may be empty)"},
        {minimal("Logo=One||#12345G\n"), 5, "the logo's colour \"#12345G\" is not #RRGGBB"},
        {minimal("Logo=|Two|#123456\n"), 5, "the logo's first line is empty"},
        {minimal(categories), 5,
         "the game has categories of its own: [Pays] gives both Table1 and Table2"},
        {minimal(categories + "[Pays]\nTable1=A|1,2,3\n"), 9,
         "the game has categories of its own: [Pays] gives both Table1 and Table2"},
        {minimal("[Categories]\n1=HighPair|Jacks or Better\n3=RoyalFlush|Royal Flush\n"), 7,
         "expected category 2 here, not \"3\": categories are numbered 1, 2, 3 ... lowest first"},
        {minimal("[Categories]\n1=Pair|Jacks or Better\n"), 6,
         "unknown kind of hand \"Pair\"; the kinds are HighPair TwoPair ThreeOfAKind Straight "
         "Flush FullHouse Four StraightFlush FiveOfAKind WildRoyal FourDeuces RoyalFlush"},
        {minimal("[Categories]\n1=Four|4 of a Kind\n"), 6,
         "a Four names the ranks of its fours: Four|4 Jacks|J"},
        {minimal("[Categories]\n1=Four|4 of a Kind|K-5\n"), 6,
         "ranks \"K-5\": a run goes from low to high, Ace lowest (2-4, 5-K)"},
        {minimal("[Categories]\n1=Four|4 of a Kind|A-K|1\n"), 6,
         "kickers \"1\": ranks are A 2 3 4 5 6 7 8 9 T J Q K, runs like 5-K, joined by /"},
        {minimal("[Categories]\n1=Flush|Flush|A\n"), 6, "only a Four takes ranks and kickers"},
        {minimal("[Categories]\n1=Flush\n"), 6,
         "a category is Kind|Name, and for a Four |ranks and maybe |kickers"},
        {minimal("[Categories]\n"), 5, "[Categories] lists no category"},
        // What the registry's own check finds, at the line it is about.
        {minimal("[Categories]\n1=Four|4 of a Kind|A-T/Q-K\n2=RoyalFlush|Royal Flush\n"
                 "[Pays]\nTable1=A|25,250\nTable2=B|25,800\n"),
         5, "a four of a kind of some rank has no category"},
        {minimal("[Categories]\n1=Four|4 of a Kind|A-K\n2=Flush|Flush\n3=Flush|Big Flush\n"
                 "4=RoyalFlush|Royal Flush\n[Pays]\nTable1=A|25,5,6,250\nTable2=B|25,5,6,800\n"),
         8, "category 3 (Big Flush) repeats a kind of hand"},
        {minimal("[Categories]\n1=Four|4 of a Kind|A-K\n2=FourDeuces|4 Deuces\n"
                 "3=RoyalFlush|Royal Flush\n[Pays]\nTable1=A|25,100,250\nTable2=B|25,100,800\n"),
         7, "category 2 (4 Deuces) needs wild cards the game lacks"},
        {minimal("[Pays]\nTable1=9/6|1,2,3,4,6,9,25,50,250\n"), 6,
         "the two pay tables have one name"},
        {minimal(categories + "[Pays]\nTable1=A|1,2\nTable2=B|1,2,800\n"), 10,
         "Table1 has 2 pays for 3 categories"},
        {minimal(categories + "[Pays]\nTable1=A|1,-2,800\nTable2=B|1,2,800\n"), 10,
         "\"-2\" is no pay: pays are whole numbers from 0 to 100000"},
        {minimal(categories + "[Pays]\nTable1=A|1,2,800\nTable2=B|1,,800\n"), 11,
         "\"\" is no pay: pays are whole numbers from 0 to 100000"},
        {minimal(categories + "[Pays]\nTable1=A|1,2,100001\nTable2=B|1,2,800\n"), 10,
         "\"100001\" is no pay: pays are whole numbers from 0 to 100000"},
        {minimal(categories + "[Pays]\nTable1=1,2,800\nTable2=B|1,2,800\n"), 10,
         "a table is Name|pays, from the lowest category up: 9/6|1,2,3,..."},
    };
    for (const InvalidCase& c : cases) {
        // Cut to 200 characters because one case is a text of more than 64 KiB, which would swamp
        // the failure output.
        SCOPED_TRACE(c.text.substr(0, 200));
        const GameFileRead read = readGameFile(c.text);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.line, c.line);
        // The whole sentence is compared, so a change to the wording of a refusal, or to the list
        // of keys or kinds it quotes, has to be made here too.
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.message(), c.line > 0 ? "line " + std::to_string(c.line) + ": " + c.reason
                                             : std::string(c.reason));
    }
}

// Added to the registry, Double Jacks pays four Jacks in its own category
// and the analyzer derives its strategy list.
TEST(GameFile, DoubleJacksPlaysAndHasAStrategyList) {
    // Reads the file while its key is still free. Adding the game changes the registry that all
    // the tests share, and no test here takes it out again, so the tests that expect this file to
    // be valid stand above this one and run first in the default order.
    const GameFileRead read = readGameFile(kDoubleJacks);
    ASSERT_TRUE(read.ok()) << read.message();
    const int id = addGame(*read.definition);
    // The id is used to look up the rules next, so a refused addition, shown by a negative id, has
    // to end the test.
    ASSERT_GE(id, 0);
    const GameRules& rules = gameRules(id);
    // Four Jacks fall under category 8 and four Queens under 7, since the file splits the ranks
    // between the two. A pair of Jacks still lands in category 1, as in the parent game.
    EXPECT_EQ(rules.categoryOf(cards("Jc Jd Jh Js 3c")), 8);
    EXPECT_EQ(rules.categoryOf(cards("Qc Qd Qh Qs 3c")), 7);
    EXPECT_EQ(rules.categoryOf(cards("Jc Jd 4h 7s 3c")), 1);

    DerivationOptions options;
    options.dealStep = 97;
    options.shakes = 1;
    // Uses the pays of Table1, the 8/5 one; passing true would take Table2.
    const DerivedStrategy derived = deriveStrategy(rules, rules.payTable(false).row, options);
    // Guards the next check, as back() on an empty list is undefined.
    ASSERT_FALSE(derived.rows.empty());
    // The list ends with the row that throws away the whole hand, the fallback when no row above
    // it fits.
    EXPECT_EQ(derived.rows.back().name, "Redraw");
    EXPECT_GT(derived.listReturn, 0.9);
    // Following a list can at best equal perfect play, so a higher figure would point to an error
    // in the derivation. The 0.9 above is a loose floor and not the expected return.
    EXPECT_LE(derived.listReturn, derived.perfectReturn);

    // A second file with the same key is refused now that the game is there.
    const GameFileRead again = readGameFile(kDoubleJacks);
    EXPECT_EQ(again.line, 4);
    EXPECT_EQ(again.reason, "the key \"double-jacks\" is taken by Double Jacks");
}

TEST(GameFile, RefusedWhenThereIsNoRoomForAnotherGame) {
    // Loops on the number of games and not on a fixed count, because built-in games and games
    // added by earlier tests already take up room. The counter n gives each filler a key and a
    // name of its own, as a repeated one would be refused.
    for (int n = 0; gameCount() < kMaxGames; ++n) {
        const std::string text = "[Game]\nParent=jacks\nKey=filler-" + std::to_string(n) +
                                 "\nName=Filler " + std::to_string(n) + "\n";
        const GameFileRead read = readGameFile(text);
        ASSERT_TRUE(read.ok()) << read.message();
        // Also keeps the loop finite: if an addition failed, the count would stop growing and the
        // condition would stay true.
        ASSERT_GE(addGame(*read.definition), 0);
    }
    // The same text is read as a valid game in the first test, so the full registry is what it is
    // refused for. From here on no further game file can be accepted in this run, which is why
    // this test comes last.
    const GameFileRead read = readGameFile(minimal());
    // No line of the file is at fault, so the number is 0 and the message has no line prefix.
    EXPECT_EQ(read.line, 0);
    // The 40 is spelled out in the expected text, so a change to kMaxGames needs a change here.
    EXPECT_EQ(read.reason, "there is no room for another game (40 games at most)");
}

} // namespace
} // namespace vexley
