#include "engine/poker_session.h"

#include "engine/game_catalogue.h"

#include <algorithm>

namespace vexley {

namespace {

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

pokerSession::~pokerSession() {
    if (altPayTableSaved_) {
        return;
    }
    try {
        settings_.writeBool(sectionName, lastround::AltPayTable, altPayTable);
    } catch (const ProfileWriteError& error) {
        if (writeErrorHandler_) {
            writeErrorHandler_(error);
        }
    }
}

void pokerSession::selectGame(int gameId) {
    gameId_ = isValidGameId(gameId) ? gameId : game::JacksOrBetter;
    sectionName = gameKeyName(gameId_);
    payTable = payTableFor(gameId_, false);
}

void pokerSession::applyAltPayTable() {
    vexley::applyAltPayTable(payTable, gameId_, altPayTable);
}

std::int32_t pokerSession::restoreLastRound() {
    std::int32_t totalBet = std::clamp(settings_.readInteger(sectionName, lastround::LastBet, 1),
                                       kMinTotalBet, kMaxTotalBet);
    altPayTable = settings_.readBool(sectionName, lastround::AltPayTable, false);
    for (int i = 0; i < kHandCount; ++i) {
        hands[i].bet = handShareOfBet(totalBet, i);
        if (hands[i].bet > 0) {
            hands[i].active = true;
        }
    }

    bool valid = true;
    for (int i = 0; i < kHandCount; ++i) {
        const std::string saved = settings_.readString(sectionName, lastDrawnKey(i), "");
        valid = restoreHandCards(hands[i], saved) && valid;
    }
    valid = restoreHeld(held, hands, settings_.readString(sectionName, lastround::LastHeld, "")) &&
            valid;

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
    // the bet of one round with the cards of another.
    ProfileSection section = lastRoundSection(totalBet);
    section.entries.pop_back(); // AltPayTable is written at the end
    settings_.writeSection(sectionName, section.entries);
}

ProfileSection pokerSession::lastRoundSection(std::int32_t totalBet) const {
    ProfileSection section{sectionName, {}};
    std::vector<ProfileEntry>& entries = section.entries;
    entries.push_back({std::string(lastround::LastBet), std::to_string(totalBet)});
    for (int i = 0; i < kHandCount; ++i) {
        entries.push_back({lastDrawnKey(i), joinCards(hands[i])});
    }
    entries.push_back({std::string(lastround::LastHeld), joinHeld(held)});
    entries.push_back({std::string(lastround::AltPayTable), altPayTable ? "1" : "0"});
    return section;
}

void pokerSession::saveAltPayTable() {
    settings_.writeBool(sectionName, lastround::AltPayTable, altPayTable);
    altPayTableSaved_ = true;
}

std::int32_t pokerSession::evaluateDealtHand() {
    Evaluation evaluation = vexley::evaluateHand(gameRules(gameId_), hands[0]);
    dealtAnalysis = evaluation.analysis;
    return evaluation.category;
}

void pokerSession::payHand(int handIndex) {
    vexley::payHand(gameRules(gameId_), hands[handIndex], payTable);
}

} // namespace vexley
