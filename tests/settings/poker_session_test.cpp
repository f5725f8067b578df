/*
 * Exercises a poker session against stored settings: how it restores and saves the last round,
 * chooses between named and custom pay tables, and pays hands. A typical test stores settings
 * text, builds a session over a ProfileFile, and calls selectGame before restoreLastRound, because
 * the game decides which section is read. A session writes its pay table choice when it is
 * destroyed, so inner blocks end one before the file is read back, and the settings object is
 * declared first so that it outlives the session. A map in memory replaces the file where one
 * particular write has to fail.
 */
#include "engine/card_text.h"
#include "engine/poker_session.h"
#include "settings/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

namespace vexley {
namespace {

namespace fs = std::filesystem;

using Cards = std::array<Card, kHandSize>;
// These are cards 39, 51, 11, 23, 35, the numbers the saved-round test spells out, so a changed
// default round breaks those literals as well.
constexpr Cards kRoyal = kDefaultRoundCards;

class PokerSessionTest : public ::testing::Test {
  protected:
    // The random number in the folder name keeps tests that run at the same time apart. Vexley.ini
    // itself is not made here, so a test that never calls store() starts without any settings.
    PokerSessionTest() {
        std::random_device seed;
        folder_ = fs::temp_directory_path() / ("vexley-session-" + std::to_string(seed()));
        fs::create_directories(folder_);
    }
    ~PokerSessionTest() override {
        // With an error_code argument remove_all reports a file system error there instead of
        // throwing, and a throw out of a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path file() const { return folder_ / "Vexley.ini"; }
    // Opening for output truncates, so each call replaces the whole file, including lines that a
    // session in an earlier loop pass wrote. The temporary stream closes at the end of the
    // statement, so the text is complete before a ProfileFile reads it.
    void store(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string stored() const {
        std::ifstream in(file(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

// One stored section and the round expected from it. The member defaults spell out the default
// round (45 credits as 15 on each hand, the royal three times, five cards held, the regular pay
// table), so a case that expects the default round lists no figures of its own.
struct RestoreCase {
    const char* name;
    std::string section; // lines of [DrawPoker]
    bool fallsBack;
    std::int32_t totalBet = 45;
    std::array<std::int32_t, 3> bets{15, 15, 15};
    std::array<Cards, 3> cards{kRoyal, kRoyal, kRoyal};
    std::uint8_t heldBits = 0x1F;
    bool alt = false;
};

// All three hands share cards 12 and 51 in their first two slots and differ in the other three.
// Held flags 1,1,0,0,0 are therefore valid with these lines, while a flag on any later slot is a
// fault.
const std::string kKings = "LastDrawn1=12,51,40,7,30\nLastDrawn2=12,51,14,2,44\n"
                           "LastDrawn3=12,51,33,28,9\n";
const std::array<Cards, 3> kKingsCards{Cards{12, 51, 40, 7, 30}, Cards{12, 51, 14, 2, 44},
                                       Cards{12, 51, 33, 28, 9}};

// The round is restored whole or not at all: one bad hand or one held flag over differing cards
// gives the default bet, cards and flags together. "four values" stores a bet of 9 and still
// expects 45. A bet out of range is no fault but is moved into 1 to 60. It is then split with the
// remainder going to the first hands, so 7 becomes 3, 2, 2, and 1 leaves hands 1 and 2 inactive.
TEST_F(PokerSessionTest, RestoreTakesValidRoundsAndFallsBackOnAnyFault) {
    // Several cases put a faulty line ahead of kKings and rely on the first of two equal keys
    // being read: "LastDrawn2=1,2,3,4" in front hides the complete LastDrawn2 behind it. Empty
    // pieces of a list are skipped and values after the fifth are dropped, so ",1,2,3,4,5,6" gives
    // 1 to 5.
    const std::vector<RestoreCase> cases = {
        {"no section", "", true},
        {"saved round",
         "LastBet=15\n" + kKings + "LastHeld=1,1,0,0,0\nAltPayTable=1\n",
         false,
         15,
         {5, 5, 5},
         kKingsCards,
         0x03,
         true},
        {"bet 7 splits 3 2 2",
         "LastBet=7\n" + kKings + "LastHeld=1,1,0,0,0\n",
         false,
         7,
         {3, 2, 2},
         kKingsCards,
         0x03},
        {"bet 1 only on hand 0",
         "LastBet=1\n" + kKings + "LastHeld=1,1,0,0,0\n",
         false,
         1,
         {1, 0, 0},
         kKingsCards,
         0x03},
        {"bet 99 limited to 60",
         "LastBet=99\n" + kKings + "LastHeld=1,1,0,0,0\n",
         false,
         60,
         {20, 20, 20},
         kKingsCards,
         0x03},
        {"bet 0 raised to 1",
         "LastBet=0\n" + kKings + "LastHeld=0,0,0,0,0\n",
         false,
         1,
         {1, 0, 0},
         kKingsCards,
         0x00},
        {"missing bet is 1", kKings + "LastHeld=0,0,0,0,0\n", false, 1, {1, 0, 0}, kKingsCards, 0},
        {"leading comma and sixth value",
         "LastBet=3\nLastDrawn1=,1,2,3,4,5,6\nLastDrawn2=1,2,3,4,5\nLastDrawn3=1,,2,3,4,5\n"
         "LastHeld=1,1,1,1,1\n",
         false,
         3,
         {1, 1, 1},
         {Cards{1, 2, 3, 4, 5}, Cards{1, 2, 3, 4, 5}, Cards{1, 2, 3, 4, 5}},
         0x1F},
        {"four values", "LastBet=9\nLastDrawn2=1,2,3,4\n" + kKings + "LastHeld=0,0,0,0,0\n", true},
        {"value 52", "LastDrawn1=1,2,3,4,52\n" + kKings + "LastHeld=0,0,0,0,0\n", true},
        {"negative value", "LastDrawn1=1,2,-3,4,5\n" + kKings + "LastHeld=0,0,0,0,0\n", true},
        {"card twice", "LastDrawn3=1,2,3,4,4\n" + kKings + "LastHeld=0,0,0,0,0\n", true},
        {"empty hand", "LastDrawn2=\n" + kKings + "LastHeld=0,0,0,0,0\n", true},
        {"held card differs", kKings + "LastHeld=0,0,1,0,0\nAltPayTable=1\n", true},
        {"last held card differs", kKings + "LastHeld=0,0,0,0,1\n", true},
        {"held needs five flags", kKings + "LastHeld=1,1\n", true},
        {"no held flags", kKings, true},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        store("[Menu]\nCredits=5\n[DrawPoker]\n" + c.section);
        ProfileFile settings(file());
        pokerSession session(settings);
        session.selectGame(game::JacksOrBetter);
        EXPECT_EQ(session.restoreLastRound(), c.totalBet);
        for (int h = 0; h < kHandCount; ++h) {
            EXPECT_EQ(session.hands[h].bet, c.bets[h]) << "hand " << h;
            EXPECT_EQ(session.hands[h].active, c.bets[h] > 0) << "hand " << h;
            EXPECT_EQ(session.hands[h].cards(), c.cards[h]) << "hand " << h;
            EXPECT_EQ(session.hands[h].remaining, kDeckSize) << "decks are not touched";
        }
        // Bit n belongs to slot n, so flags 1,1,0,0,0 are 0x03 and five set flags are 0x1F.
        EXPECT_EQ(session.held.bits(), c.heldBits);
        // The default round takes the flag with it: "held card differs" stores AltPayTable=1 and
        // still expects false.
        EXPECT_EQ(session.altPayTable, c.alt);
        EXPECT_EQ(session.payTable, payTableFor(game::JacksOrBetter, c.alt));
        session.saveAltPayTable();
    }
}

TEST_F(PokerSessionTest, DefaultRoundIsAWonRoyalFlushOnEveryHand) {
    ProfileFile settings(file());
    pokerSession session(settings);
    session.selectGame(game::BonusDeluxe);
    EXPECT_EQ(session.sectionName, "BonusDeluxe");
    ASSERT_EQ(session.restoreLastRound(), 45);
    for (int h = 0; h < kHandCount; ++h) {
        // The win is expected only after payHand has evaluated the restored cards. Each hand has
        // 15 of the 45 credits, and the royal pays 800 per coin at that bet, so 15 * 800 = 12000.
        session.payHand(h);
        EXPECT_EQ(session.hands[h].category, category::RoyalFlush);
        EXPECT_EQ(session.hands[h].win, 12000);
    }
}

TEST_F(PokerSessionTest, SavedRoundComesBackAndAltPayTableIsWrittenLast) {
    ProfileFile settings(file());
    {
        pokerSession session(settings);
        session.selectGame(game::JacksOrBetter);
        session.restoreLastRound();
        // The edits touch only slots 3 and 4, and 0x07 holds slots 0 to 2, where every hand still
        // has 39, 51, 11. Holding a changed slot would make the saved round faulty, and the second
        // session would get the default round instead.
        session.hands[0].slots[4].card = 0;
        session.hands[1].slots[3].card = 2;
        session.held = HeldFlags::fromBits(0x07);
        session.altPayTable = true;
        session.saveLastRound(30);
    }
    // The AltPayTable line appears when the block ends the session, after the lines of
    // saveLastRound, so this comparison must stay below the block.
    EXPECT_EQ(stored(), "[DrawPoker]\nLastBet=30\nLastDrawn1=39,51,11,23,0\n"
                        "LastDrawn2=39,51,11,2,35\nLastDrawn3=39,51,11,23,35\n"
                        "LastHeld=1,1,1,0,0\nAltPayTable=1\n");

    pokerSession again(settings);
    again.selectGame(game::JacksOrBetter);
    EXPECT_EQ(again.restoreLastRound(), 30);
    EXPECT_EQ(again.hands[0].cards(), (Cards{39, 51, 11, 23, 0}));
    EXPECT_EQ(again.hands[1].cards(), (Cards{39, 51, 11, 2, 35}));
    EXPECT_EQ(again.held.bits(), 0x07);
    EXPECT_TRUE(again.altPayTable);
    EXPECT_EQ(again.payTable[category::FullHouse], 9);
}

TEST_F(PokerSessionTest, ClosingWithoutABetWritesOnlyAltPayTable) {
    store("[DrawPoker]\nLastBet=7\n");
    ProfileFile settings(file());
    {
        pokerSession session(settings);
        session.selectGame(game::JacksOrBetter);
        session.restoreLastRound();
        // A total bet of 0 means there is no round to save. The session itself holds the default
        // round here, because no hands are stored, yet LastBet=7 must stay as it was.
        session.saveLastRound(0);
    }
    EXPECT_EQ(stored(), "[DrawPoker]\nLastBet=7\nAltPayTable=0\n");
}

// ---- the player's own pay table

constexpr PayTable kJacks96 = {0, 1, 2, 3, 4, 6, 9, 25, 50, 250};
constexpr PayTable kFullPayDeuces = {0, 1, 2, 2, 3, 5, 9, 15, 25, 200, 250};

struct CustomPaysCase {
    const char* name;
    std::string section;                // lines of [DrawPoker] besides the saved round
    std::optional<CustomPays> expected; // in force after the restore, or the named table
    bool reported;                      // a line for the player
    bool alt = false;
    std::string says{}; // part of that line
};

// Faults are contained step by step. Bad numbers drop the custom table only, and the named table
// picked by AltPayTable applies; a bad name drops the name and keeps the pays. Both leave a
// message in payTableProblem, while a missing or empty CustomPays leaves none. The saved round
// survives in each case.
TEST_F(PokerSessionTest, StoredCustomTableIsReadLenientlyAndAFaultyOneFallsBackAlone) {
    const std::string maxName(kMaxCustomNameLength, 'n');
    const PayTable edges = {0, 0, 2, 3, 4, 6, 9, 25, 50, kMaxCustomPay};
    // The limits are tried from both sides: a pay of 100000 is accepted and 100001 refused, and a
    // name of kMaxCustomNameLength characters is accepted but not one more. "$1" and "0x2" read as
    // hexadecimal, and empty pieces are not counted, so the list with stray commas still has its
    // 10 pays.
    const std::vector<CustomPaysCase> cases = {
        {"none", "", std::nullopt, false},
        {"empty", "CustomPays=\nCustomName=Gone\n", std::nullopt, false},
        {"named", "CustomPays=0,1,2,3,4,6,9,25,50,250\nCustomName=Downtown\n",
         CustomPays{kJacks96, "Downtown"}, false},
        {"no name", "CustomPays=0,1,2,3,4,6,9,25,50,250\n", CustomPays{kJacks96, ""}, false},
        {"blanks, hex and stray commas", "CustomPays=,0, $1 ,0x2,,3,4,6,9,25,50,250,\n",
         CustomPays{kJacks96, ""}, false},
        {"pays at the edges", "CustomPays=0,0,2,3,4,6,9,25,50,100000\nCustomName=" + maxName + "\n",
         CustomPays{edges, maxName}, false},
        {"pay over the largest", "CustomPays=0,1,2,3,4,6,9,25,50,100001\nAltPayTable=1\n",
         std::nullopt, true, true},
        {"negative pay", "CustomPays=0,1,2,3,-4,6,9,25,50,250\n", std::nullopt, true},
        {"no win pays", "CustomPays=1,1,2,3,4,6,9,25,50,250\n", std::nullopt, true},
        {"one pay short", "CustomPays=0,1,2,3,4,6,9,25,50\nAltPayTable=1\n", std::nullopt, true,
         true},
        {"one pay over", "CustomPays=0,1,2,3,4,6,9,25,50,250,0\n", std::nullopt, true},
        {"not a number", "CustomPays=0,1,2,3,4,six,9,25,50,250\n", std::nullopt, true, false,
         "(\"six\" is not a number; Jacks or Better needs 10 pays"},
        {"beyond 32 bits", "CustomPays=0,1,2,3,4,6,9,25,50,99999999999\n", std::nullopt, true,
         false,
         "(pay 99999999999 is out of range; Jacks or Better needs 10 pays (no win 0, each "
         "pay 0 to 100,000 per coin))"},
        {"name too long keeps the pays",
         "CustomPays=0,1,2,3,4,6,9,25,50,250\nCustomName=" + maxName + "x\n",
         CustomPays{kJacks96, ""}, true},
        {"name with a control character keeps the pays",
         "CustomPays=0,1,2,3,4,6,9,25,50,250\nCustomName=a\x01b\n", CustomPays{kJacks96, ""}, true},
        {"name with a right-to-left override keeps the pays",
         "CustomPays=0,1,2,3,4,6,9,25,50,250\nCustomName=\u202e6/9\n", CustomPays{kJacks96, ""},
         true},
        {"name of accented letters", "CustomPays=0,1,2,3,4,6,9,25,50,250\nCustomName=Caf\u00e9\n",
         CustomPays{kJacks96, "Caf\u00e9"}, false},
    };
    for (const CustomPaysCase& c : cases) {
        SCOPED_TRACE(c.name);
        store("[DrawPoker]\nLastBet=15\n" + kKings + "LastHeld=1,1,0,0,0\n" + c.section);
        ProfileFile settings(file());
        pokerSession session(settings);
        session.selectGame(game::JacksOrBetter);
        EXPECT_EQ(session.restoreLastRound(), 15); // nothing else is lost
        EXPECT_EQ(session.hands[0].cards(), kKingsCards[0]);
        EXPECT_EQ(session.altPayTable, c.alt);
        EXPECT_EQ(session.customPays, c.expected);
        EXPECT_EQ(session.payTable,
                  c.expected ? c.expected->row : payTableFor(game::JacksOrBetter, c.alt));
        EXPECT_EQ(!session.payTableProblem.empty(), c.reported) << session.payTableProblem;
        EXPECT_NE(session.payTableProblem.find(c.says), std::string::npos)
            << session.payTableProblem;
        EXPECT_EQ(session.payTableProblem.find('\n'), std::string::npos);
        session.saveAltPayTable();
    }
}

TEST_F(PokerSessionTest, CustomTableKeepsThroughAFaultyLastRound) {
    // Three cards are too few, so the round falls back, but the custom pays in the same section
    // are judged on their own and stay in force.
    store("[DeucesPoker]\nLastDrawn1=1,2,3\nCustomPays=0,1,2,2,3,5,9,15,25,200,250\n"
          "CustomName=Full Pay\n");
    ProfileFile settings(file());
    pokerSession session(settings);
    session.selectGame(game::DeucesWild);
    EXPECT_EQ(session.restoreLastRound(), kDefaultRoundTotalBet);
    EXPECT_EQ(session.payTable, kFullPayDeuces);
    EXPECT_EQ(session.payTableName(), "Full Pay");
}

TEST_F(PokerSessionTest, ChosenTablesComeBackAndANamedChoiceClearsTheCustomOne) {
    ProfileFile settings(file());
    // The comma, the quotes and the equals sign must all come back unchanged: the name may not be
    // split like the list of pays or cut at a second "=".
    const CustomPays chosen{kFullPayDeuces, "Dwntwn, \"full\" = 100.76%"};
    {
        pokerSession session(settings);
        session.selectGame(game::DeucesWild);
        session.restoreLastRound();
        ASSERT_TRUE(session.chooseCustomPays(chosen));
        EXPECT_EQ(session.payTable, kFullPayDeuces);
        session.saveLastRound(kDefaultRoundTotalBet); // a valid round keeps the flag
    }                                                 // the table is written at close
    EXPECT_NE(stored().find("CustomPays=0,1,2,2,3,5,9,15,25,200,250\n"), std::string::npos);
    {
        pokerSession session(settings);
        session.selectGame(game::DeucesWild);
        session.restoreLastRound();
        EXPECT_EQ(session.customPays, chosen);
        EXPECT_EQ(session.payTableName(), chosen.name);
        // Picking a named table has to empty CustomPays and CustomName in the file too. If the old
        // lines stayed, the next restore would bring the custom table back over this choice.
        session.chooseNamedTable(true);
        EXPECT_EQ(session.payTable, payTableFor(game::DeucesWild, true));
        session.saveAltPayTable();
    }
    EXPECT_NE(stored().find("CustomPays=\nCustomName=\nAltPayTable=1\n"), std::string::npos);
    pokerSession again(settings);
    again.selectGame(game::DeucesWild);
    again.restoreLastRound();
    EXPECT_FALSE(again.customPays);
    EXPECT_TRUE(again.altPayTable);
    EXPECT_EQ(again.payTableName(), "4/3");
    EXPECT_TRUE(again.payTableProblem.empty());
}

TEST_F(PokerSessionTest, ChoosingACustomTableChecksItAndKnowsTheNamedTables) {
    ProfileFile settings(file());
    pokerSession session(settings);
    session.selectGame(game::JacksOrBetter);
    session.restoreLastRound();

    PayTable pays = kJacks96;
    pays[category::RoyalFlush] = kMaxCustomPay + 1;
    // A refused table must leave the session as it was. The checks after the third refusal cover
    // all three calls.
    EXPECT_FALSE(session.chooseCustomPays({pays, ""}));
    pays = kJacks96;
    pays[10] = 5; // beyond the game's categories
    EXPECT_FALSE(session.chooseCustomPays({pays, ""}));
    EXPECT_FALSE(session.chooseCustomPays({kJacks96, "tab\tname"}));
    EXPECT_FALSE(session.customPays);
    EXPECT_EQ(session.payTable, payTableFor(game::JacksOrBetter, false));

    // The 9/6 figures without a name of their own are the 9/6 table.
    EXPECT_TRUE(session.chooseCustomPays({kJacks96, ""}));
    EXPECT_FALSE(session.customPays);
    EXPECT_TRUE(session.altPayTable);
    EXPECT_EQ(session.payTableName(), "9/6");
    // With a name of their own they stay the player's table.
    EXPECT_TRUE(session.chooseCustomPays({kJacks96, "Downtown"}));
    EXPECT_EQ(session.payTableName(), "Downtown");
    pays = kJacks96;
    // An unnamed table that equals no named one is labelled by its full house and flush pays, here
    // the new 7 and the 6 kept from kJacks96.
    pays[category::FullHouse] = 7;
    EXPECT_TRUE(session.chooseCustomPays({pays, ""}));
    EXPECT_EQ(session.payTableName(), "own table 7/6");
}

TEST_F(PokerSessionTest, ACustomTablePaysTheRoundByItsOwnPays) {
    ProfileFile settings(file());
    pokerSession session(settings);
    session.selectGame(game::DeucesWild);
    session.restoreLastRound();
    ASSERT_TRUE(session.chooseCustomPays({kFullPayDeuces, "Full Pay"}));
    const struct {
        const char* cards;
        std::int32_t bet;
        std::int32_t win;
    } cases[] = {
        {"Ah Ad Ac As 9d", 5, 25},   // four Aces: 5 per coin (4 on the regular table)
        {"2h 2d 2c 9s 9d", 3, 45},   // three deuces and a pair: five of a kind, 15 per coin
        {"2h 2d 2c 2s Kd", 2, 400},  // four deuces: 200 per coin
        {"As Ks Qs Js Ts", 4, 1000}, // a natural royal with four coins: 250 per coin
        {"As Ks Qs Js Ts", 5, 4000}, // and 800 per coin from five
        {"5h 5d 5c 9s 9d", 1, 3},    // a full house
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        // One hand serves all cases, so its cards, bet and active flag are set afresh before each
        // payHand. The win is the pay per coin times the bet, as in 2 * 200 = 400 for four deuces.
        // The natural royal leaves the table's 250 at five coins: 4 * 250 = 1000, but 5 * 800 =
        // 4000.
        Hand& hand = session.hands[0];
        const Cards cards = *parseHand(std::string_view(c.cards)).value;
        for (int j = 0; j < kHandSize; ++j) {
            hand.slots[j].card = cards[j];
        }
        hand.bet = c.bet;
        hand.active = true;
        session.payHand(0);
        EXPECT_EQ(hand.win, c.win);
    }
}

// Settings in memory whose n-th single write fails (as a disk that fills up
// part way through would), and which write a section wholly or not at all, as
// the settings file does.
class FailingStore final : public Profile {
  public:
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const override {
        // The joined key is compared exactly, so unlike in a ProfileFile the case of section and
        // key matters here.
        const auto found = values.find(std::string(section) + '/' + std::string(key));
        return found == values.end() ? std::string(defaultValue) : found->second;
    }
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override {
        // Counting starts at 1, so a failingWrite of 0 never fails. Only the n-th write throws and
        // later ones succeed, which lets the session still write its pay table when it closes.
        if (++writes == failingWrite) {
            throw ProfileWriteError("memory");
        }
        values[std::string(section) + '/' + std::string(key)] = std::string(value);
    }
    void writeSection(std::string_view section, std::span<const ProfileEntry> entries) override {
        // The base class passes the entries to writeString one at a time, so a failure can come
        // after some are already in the map. Putting the copy back undoes those before the error
        // travels on; the count of writes is not undone.
        const auto before = values;
        try {
            Profile::writeSection(section, entries);
        } catch (const ProfileWriteError&) {
            values = before;
            throw;
        }
    }

    std::map<std::string, std::string> values;
    int writes = 0;
    int failingWrite = 0;
};

TEST_F(PokerSessionTest, ASaveThatFailsPartWayKeepsTheRoundSavedBeforeWhole) {
    FailingStore store;
    pokerSession session(store);
    session.selectGame(game::JacksOrBetter);
    session.restoreLastRound(); // the royal flush of spades, 45 credits
    session.saveLastRound(45);
    const auto saved = store.values;

    session.hands[0].slots[0].card = 0;
    session.held = HeldFlags::fromBits(0);
    // Without this reset the count would go on from the first save, and the third write of the
    // next one would not be the one that fails.
    store.writes = 0;
    store.failingWrite = 3; // after the bet and the first hand's cards
    EXPECT_THROW(session.saveLastRound(7), ProfileWriteError);
    EXPECT_EQ(store.values, saved); // never the new bet with the old cards

    pokerSession again(store);
    again.selectGame(game::JacksOrBetter);
    EXPECT_EQ(again.restoreLastRound(), 45);
    EXPECT_EQ(again.hands[0].cards(), (Cards{39, 51, 11, 23, 35}));
}

TEST_F(PokerSessionTest, FailedWriteAtCloseReachesTheHandler) {
    fs::create_directories(file()); // the settings path is a folder: every write fails
    ProfileFile settings(file());
    std::string reported;
    {
        pokerSession session(settings);
        session.selectGame(game::JacksOrBetter);
        EXPECT_THROW(session.saveLastRound(5), ProfileWriteError);
        // saveLastRound can throw to its caller, but the write at close happens during
        // destruction, so its error goes to this handler. It is set after the throw above, so the
        // message can only come from closing. The string it fills is declared outside the block to
        // be alive at that point.
        session.setWriteErrorHandler(
            [&](const ProfileWriteError& error) { reported = error.what(); });
    }
    EXPECT_EQ(reported, "Unable to write to " + file().string());
}

} // namespace
} // namespace vexley
