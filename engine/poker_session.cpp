/*
 * Holds the state of one game and carries it between memory and the settings file. selectGame has
 * to come first, because the section name and game id it sets decide what restoreLastRound reads
 * and which pay row applies. A restore takes the bet, the table choice, the player's table, the
 * cards and the held flags in that order, replaces the round when cards or flags are malformed,
 * and ends by computing payTable. Choosing a table marks the choice unsaved, saveAltPayTable marks
 * it saved, and the destructor writes it if it is still unsaved.
 */
#include "engine/poker_session.h"

#include "engine/game_catalogue.h"

#include <algorithm>

namespace vexley {

namespace {

// Hand indices count from 0 but the keys from 1, so hand 0 is kept under "LastDrawn1". The single
// character limits this to one-digit hand numbers.
std::string lastDrawnKey(int handIndex) {
    return std::string(lastround::LastDrawn) + static_cast<char>('1' + handIndex);
}

// Reads one saved hand into the slots; false when the hand is malformed.
// Pieces are taken in order until five cards are read or a value outside
// 0..51 ends them; the slots taken so far keep the new cards.
bool restoreHandCards(Hand& hand, const std::string& saved) {
    if (saved.empty()) {
        return false;
    }
    const auto pieces = splitNonEmpty(saved, ',');
    int taken = 0;
    for (const std::string_view piece : pieces) {
        if (taken == kHandSize) {
            break; // pieces after the fifth are ignored
        }
        const std::int32_t value = leadingInteger(piece);
        if (!isValidCard(value)) {
            break;
        }
        hand.slots[taken++].card = value;
    }
    // Five cards must have been read, and no two may be equal, since one hand cannot hold the same
    // card twice. The pair loop can only turn the answer to false.
    bool valid = taken == kHandSize;
    for (int a = 0; a < kHandSize; ++a) {
        for (int b = a + 1; b < kHandSize; ++b) {
            if (hand.slots[a].card == hand.slots[b].card) {
                valid = false;
            }
        }
    }
    return valid;
}

bool sameCardInAllHands(const Hands& hands, int position) {
    const Card card = hands[0].slots[position].card;
    return std::all_of(hands.begin(), hands.end(),
                       [&](const Hand& hand) { return hand.slots[position].card == card; });
}

// Reads the saved held flags; false when malformed. A held position must
// show the same card in all three hands, since a held card stands in every
// hand.
bool restoreHeld(HeldFlags& held, const Hands& hands, const std::string& saved) {
    if (saved.empty()) {
        return false;
    }
    const auto pieces = splitNonEmpty(saved, ',');
    int position = 0;
    for (const std::string_view piece : pieces) {
        if (position == kHandSize) {
            break;
        }
        // The flag is set before it is checked, so a failing position stays held. Breaking before
        // the increment leaves position below five and makes the answer false, upon which
        // restoreLastRound overwrites all the flags.
        held.setHeld(position, leadingInteger(piece) != 0);
        if (held.isHeld(position) && !sameCardInAllHands(hands, position)) {
            break;
        }
        ++position;
    }
    return position == kHandSize;
}

std::string joinCards(const Hand& hand) {
    std::string text;
    for (int j = 0; j < kHandSize; ++j) {
        if (j > 0) {
            text += ',';
        }
        text += std::to_string(hand.slots[j].card);
    }
    return text;
}

std::string joinHeld(const HeldFlags& held) {
    std::string text;
    for (int j = 0; j < kHandSize; ++j) {
        if (j > 0) {
            text += ',';
        }
        text += held.isHeld(j) ? '1' : '0';
    }
    return text;
}

} // namespace

std::string_view gameKeyName(int gameId) {
    return gameInfo(isValidGameId(gameId) ? gameId : game::JacksOrBetter).keyWord;
}

pokerSession::pokerSession(Profile& settings) : settings_(settings) {
    for (Hand& hand : hands) {
        initHand(hand);
    }
}

// A session that never called saveAltPayTable writes the choice here, even if it was not changed.
// The write error is caught because an exception leaving a destructor would end the program; it
// goes to the handler if one is set.
pokerSession::~pokerSession() {
    if (altPayTableSaved_) {
        return;
    }
    try {
        std::vector<ProfileEntry> entries = customPaysEntries();
        entries.push_back({std::string(lastround::AltPayTable), altPayTable ? "1" : "0"});
        settings_.writeSection(sectionName, entries);
    } catch (const ProfileWriteError& error) {
        if (writeErrorHandler_) {
            writeErrorHandler_(error);
        }
    }
}

void pokerSession::selectGame(int gameId) {
    gameId_ = isValidGameId(gameId) ? gameId : game::JacksOrBetter;
    sectionName = gameKeyName(gameId_);
    // This is the regular row whatever altPayTable and customPays say; applyAltPayTable or
    // restoreLastRound brings those in.
    payTable = payTableFor(gameId_, false);
}

void pokerSession::applyAltPayTable() {
    payTable = payRowInForce(gameId_, altPayTable, customPays);
}

void pokerSession::chooseNamedTable(bool alt) {
    // This must be noted before the reset, which destroys the evidence that a custom table
    // existed. The flag makes the next save write empty CustomPays and CustomName over the stored
    // ones; without it the old table would return at the next restore.
    customPaysChanged_ = customPaysChanged_ || customPays.has_value();
    customPays.reset();
    altPayTable = alt;
    altPayTableSaved_ = false;
    applyAltPayTable();
}

bool pokerSession::chooseCustomPays(const CustomPays& pays) {
    if (!isValidPayRow(gameId_, pays.row) || !isValidPayName(pays.name)) {
        return false;
    }
    // A custom table equal to a named one is stored as that named table. For example, the pays of
    // a game's "9/6" table entered with no name or as "9/6" select it, while the same pays under
    // another name stay a custom table.
    if (const std::optional<bool> named = namedTableWithPays(gameId_, pays.row);
        named && (pays.name.empty() || pays.name == vexley::payTableName(gameId_, *named))) {
        chooseNamedTable(*named);
        return true;
    }
    customPays = pays;
    customPaysChanged_ = true;
    altPayTableSaved_ = false;
    applyAltPayTable();
    return true;
}

std::string pokerSession::payTableName() const {
    return payRowName(gameId_, altPayTable, customPays);
}

// The player's table as the settings file keeps it: written while one is
// set, and once more (empty) when it was cleared; nothing otherwise, so that
// a player who never chose one finds no new keys in the file.
std::vector<ProfileEntry> pokerSession::customPaysEntries() const {
    if (!customPays && !customPaysChanged_) {
        return {};
    }
    return {
        {std::string(lastround::CustomPays),
         customPays ? payFigures(gameId_, customPays->row) : ""},
        {std::string(lastround::CustomName), customPays ? customPays->name : ""},
    };
}

std::int32_t pokerSession::restoreLastRound() {
    // The clamp keeps a stored bet in range: 0 becomes 1 and 75 becomes 60. A missing or
    // unreadable number counts as 1.
    std::int32_t totalBet = std::clamp(settings_.readInteger(sectionName, lastround::LastBet, 1),
                                       kMinTotalBet, kMaxTotalBet);
    altPayTable = settings_.readBool(sectionName, lastround::AltPayTable, false);
    restoreCustomPays();
    for (int i = 0; i < kHandCount; ++i) {
        // A total of 4 splits into (4+2)/3 = 2, (3+2)/3 = 1 and (2+2)/3 = 1. A total of 1 gives 1,
        // 0 and 0, and the hands with no coins do not have their active flag touched.
        hands[i].bet = handShareOfBet(totalBet, i);
        if (hands[i].bet > 0) {
            hands[i].active = true;
        }
    }

    bool valid = true;
    for (int i = 0; i < kHandCount; ++i) {
        const std::string saved = settings_.readString(sectionName, lastDrawnKey(i), "");
        // The call stands to the left of && so that every hand is read even after an earlier one
        // failed.
        valid = restoreHandCards(hands[i], saved) && valid;
    }
    // The cards must be in the slots by now, because a held position is checked against the cards
    // of all three hands.
    valid = restoreHeld(held, hands, settings_.readString(sectionName, lastround::LastHeld, "")) &&
            valid;

    // One bad hand or flag list discards the whole round, including a valid bet and the
    // alternative-table flag, so no half-read cards remain. customPays is left alone and still
    // takes part in applyAltPayTable below.
    if (!valid) {
        for (Hand& hand : hands) {
            hand.bet = kDefaultRoundHandBet;
            hand.active = true;
            for (int j = 0; j < kHandSize; ++j) {
                hand.slots[j].card = kDefaultRoundCards[j];
            }
        }
        totalBet = kDefaultRoundTotalBet;
        altPayTable = false;
        held.holdAll();
    }
    applyAltPayTable();
    return totalBet;
}

void pokerSession::saveLastRound(std::int32_t totalBet) {
    if (totalBet <= 0) {
        return;
    }
    // One write: a failed save leaves the round saved before it whole, never
    // the bet of one round with the cards of another. The pay-table choice
    // is written at the end.
    settings_.writeSection(sectionName, roundEntries(totalBet));
}

std::vector<ProfileEntry> pokerSession::roundEntries(std::int32_t totalBet) const {
    std::vector<ProfileEntry> entries;
    entries.push_back({std::string(lastround::LastBet), std::to_string(totalBet)});
    for (int i = 0; i < kHandCount; ++i) {
        entries.push_back({lastDrawnKey(i), joinCards(hands[i])});
    }
    entries.push_back({std::string(lastround::LastHeld), joinHeld(held)});
    return entries;
}

// Only builds the section and writes nothing. Being const, it cannot mark the pay-table choice as
// saved, so the destructor will still write it unless saveAltPayTable runs.
ProfileSection pokerSession::lastRoundSection(std::int32_t totalBet) const {
    ProfileSection section{sectionName, roundEntries(totalBet)};
    for (ProfileEntry& entry : customPaysEntries()) {
        section.entries.push_back(std::move(entry));
    }
    section.entries.push_back({std::string(lastround::AltPayTable), altPayTable ? "1" : "0"});
    return section;
}

void pokerSession::saveAltPayTable() {
    std::vector<ProfileEntry> entries = customPaysEntries();
    entries.push_back({std::string(lastround::AltPayTable), altPayTable ? "1" : "0"});
    settings_.writeSection(sectionName, entries);
    // Both flags change only after the write has returned. If it throws, the choice still counts
    // as unsaved and the destructor tries again.
    customPaysChanged_ = false;
    altPayTableSaved_ = true;
}

// Relies on altPayTable having been read already, since the message names the table played
// instead. Results of an earlier restore are cleared first, so a stale table or message cannot
// survive.
void pokerSession::restoreCustomPays() {
    customPays.reset();
    payTableProblem.clear();
    const PayFiguresRead read =
        readPayFigures(gameId_, settings_.readString(sectionName, lastround::CustomPays, ""));
    // No row and no problem text means there is nothing to report, so the named table applies
    // silently.
    if (!read.row) {
        if (!read.problem.empty()) {
            payTableProblem = "Your pay table in [" + sectionName + "] CustomPays is not used (" +
                              read.problem + "); the " +
                              std::string(vexley::payTableName(gameId_, altPayTable)) +
                              " table is played.";
        }
        return;
    }
    customPays =
        CustomPays{*read.row, settings_.readString(sectionName, lastround::CustomName, "")};
    // A bad name costs only the name; the pays were accepted above and stay in force.
    if (!isValidPayName(customPays->name)) {
        payTableProblem =
            "The name in [" + sectionName + "] CustomName is not used (at most " +
            std::to_string(kMaxCustomNameLength) +
            " bytes of UTF-8, no control or format characters); your pay table goes by "
            "its pays.";
        customPays->name.clear();
    }
}

std::int32_t pokerSession::evaluateDealtHand() {
    Evaluation evaluation = vexley::evaluateHand(gameRules(gameId_), hands[0]);
    dealtAnalysis = evaluation.analysis;
    return evaluation.category;
}

// Pays from the payTable member rather than from the game's own rows, so a newly chosen table
// counts only once applyAltPayTable has put it there.
void pokerSession::payHand(int handIndex) {
    vexley::payHand(gameRules(gameId_), hands[handIndex], payTable);
}

} // namespace vexley
