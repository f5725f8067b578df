#pragma once

// The record of the game played on an open game screen: the three hands with
// their decks, the shared held flags, the game's settings section and pay
// table, the advisor's last rank, the alternative pay table flag and the
// analysis of the dealt hand. It also makes the last round
// survive a restart through the game's section of the settings file.
//
// Each game screen creates one when it opens and destroys it when it closes.

#include "engine/custom_pays.h"
#include "engine/evaluation.h"
#include "engine/game_catalogue.h"
#include "engine/hand.h"
#include "engine/hand_analysis.h"
#include "engine/pay_tables.h"
#include "engine/profile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexley {

// The settings section of each game id ("DrawPoker", "BonusDeluxe", ...); an
// id outside 0..8 gives the section of game 0.
std::string_view gameKeyName(int gameId);

// Keys of the saved last round in the game's section.
namespace lastround {
inline constexpr std::string_view LastBet = "LastBet";
inline constexpr std::string_view AltPayTable = "AltPayTable";
inline constexpr std::string_view LastDrawn = "LastDrawn"; // followed by 1, 2 or 3
inline constexpr std::string_view LastHeld = "LastHeld";
// The player's own pay table (payFigures' form, "" for none) and its name.
inline constexpr std::string_view CustomPays = "CustomPays";
inline constexpr std::string_view CustomName = "CustomName";
} // namespace lastround

// The round shown when no valid last round is saved: the royal flush in
// Spades (A K Q J T) in all three hands, all held, 15 coins on each hand.
inline constexpr std::array<Card, kHandSize> kDefaultRoundCards{39, 51, 11, 23, 35};
inline constexpr std::int32_t kDefaultRoundHandBet = 15;
inline constexpr std::int32_t kDefaultRoundTotalBet = 45;

inline constexpr std::int32_t kMinTotalBet = 1;
inline constexpr std::int32_t kMaxTotalBet = 60;

class pokerSession {
  public:
    // Called with the failure of the AltPayTable write made at destruction,
    // which cannot raise an error; the game screen shows it.
    using WriteErrorHandler = std::function<void(const ProfileWriteError&)>;

    // `settings` is the settings file; it must outlive the record.
    explicit pokerSession(Profile& settings);
    ~pokerSession();
    pokerSession(const pokerSession&) = delete;
    pokerSession& operator=(const pokerSession&) = delete;

    // The game being played: its settings section and its regular pay row
    // (the alternative table is applied by restoreLastRound or
    // applyAltPayTable).
    void selectGame(int gameId);

    // Reads the saved last round into the hands, the held flags and
    // altPayTable, reads the player's own table (CustomPays, CustomName)
    // and sets payTable to the row in force. Any malformed round gives the
    // default round; the player's table is read apart from the round, and a
    // malformed one is left out with a line in payTableProblem. Answers the
    // total bet (1..60). The decks are not touched.
    std::int32_t restoreLastRound();

    // Writes LastBet, LastDrawn1..3 and LastHeld from the hands and held
    // flags as they are; does nothing for a total bet of 0 or less. Throws
    // ProfileWriteError; the keys after a failed one are not written.
    void saveLastRound(std::int32_t totalBet);

    // The game's section as a finished round leaves it: LastBet,
    // LastDrawn1..3, LastHeld, the player's table (CustomPays, CustomName,
    // while one is set or after it was cleared) and AltPayTable, for a write
    // that puts the bank beside them.
    ProfileSection lastRoundSection(std::int32_t totalBet) const;

    // Writes the pay-table choice now, when the player switches the pay
    // table (throws ProfileWriteError): CustomPays and CustomName when the
    // player's table was chosen or cleared since the restore, then
    // AltPayTable; the destructor then does not write them again.
    void saveAltPayTable();

    // The player chooses one of the game's two named tables: the flag is
    // set, the player's own table cleared and payTable follows.
    void chooseNamedTable(bool alt);
    // The player chooses a table of their own (a valid row of the game, a
    // valid name, see custom_pays.h; otherwise nothing changes and the
    // answer is false). Pays equal to one of the game's named tables, with
    // no name or that table's name, choose that named table instead.
    bool chooseCustomPays(const CustomPays& pays);

    // The name of the pay row in force: the player's name for their table
    // (or its figures), else the named table's ("9/6").
    std::string payTableName() const;

    void setWriteErrorHandler(WriteErrorHandler handler) {
        writeErrorHandler_ = std::move(handler);
    }

    // Sets payTable to the row in force: the player's own table when one is
    // set, else the game's row with the alternative table as the flag says.
    void applyAltPayTable();

    // Evaluates hand 0 right after the deal and keeps its analysis in
    // dealtAnalysis for the hold advisor; answers the category.
    std::int32_t evaluateDealtHand();

    // Sets the hand's category and win under payTable.
    void payHand(int handIndex);

    int gameId() const { return gameId_; }

    // The record's fields; the game screen reads and writes them directly.
    std::string sectionName{gameKeyName(0)};
    PayTable payTable{payTableFor(game::JacksOrBetter, false)};
    std::int32_t strategyRank = 0; // rank of the row the advisor chose for the dealt hand
    Hands hands{};
    HeldFlags held;
    bool altPayTable = false;
    std::optional<CustomPays> customPays; // the player's own table, in force when set
    // Why the stored CustomPays or CustomName was not taken, one line for
    // the player ("" when both were fine); set by restoreLastRound.
    std::string payTableProblem;
    HandInfoType dealtAnalysis{};

  private:
    void restoreCustomPays();
    std::vector<ProfileEntry> roundEntries(std::int32_t totalBet) const;
    std::vector<ProfileEntry> customPaysEntries() const;

    Profile& settings_;
    int gameId_ = 0;
    bool altPayTableSaved_ = false;
    bool customPaysChanged_ = false; // chosen or cleared since the restore, not yet written
    WriteErrorHandler writeErrorHandler_;
};

// Coins on hand k (0..2) for a total bet T split over the three hands:
// floor((T - k + 2) / 3), so hand 0 gets the first extra coin, hand 1 the
// second.
constexpr std::int32_t handShareOfBet(std::int32_t totalBet, int handIndex) {
    return totalBet <= 0 ? 0 : (totalBet - handIndex + 2) / 3;
}

} // namespace vexley
