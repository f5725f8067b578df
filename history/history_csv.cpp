#include "history/history_csv.h"

#include "engine/card_text.h"
#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"

#include <QDateTime>

#include <cstdio>

namespace vexley {

namespace {

std::string holdDigits(unsigned mask) {
    std::string digits;
    for (int i = 0; i < kHandSize; ++i) {
        digits += ((mask >> i) & 1u) != 0 ? '1' : '0';
    }
    return digits;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string gameName(int gameId) {
    return isValidGameId(gameId) ? std::string(gameInfo(gameId).catalogueName)
                                 : "game " + std::to_string(gameId);
}

std::string payTableText(int gameId, bool alt) {
    return isValidGameId(gameId) ? std::string(payTableName(gameId, alt)) : std::string();
}

} // namespace

std::string roundCsvHeader() {
    return "id,played_at,session,game,pay_table,bet1,bet2,bet3,credit_value,dealt,held,advised,"
           "best,own_ev,best_ev,cost,variance,final1,final2,final3,win";
}

std::string roundCsvLine(const RoundRecord& round) {
    // No field holds a comma or a quote: names come from the game's own
    // tables and everything else is numbers and card text.
    std::string line = std::to_string(round.id);
    const auto add = [&line](const std::string& field) {
        line += ',';
        line += field;
    };
    add(QDateTime::fromMSecsSinceEpoch(round.playedAtMs, Qt::UTC)
            .toString(Qt::ISODateWithMs)
            .toStdString());
    add(std::to_string(round.session));
    add(gameName(round.gameId));
    add(payTableText(round.gameId, round.altPayTable));
    for (const int bet : round.bets) {
        add(std::to_string(bet));
    }
    add(fixed(round.creditCents / 100.0, 2));
    add(handText(round.dealt));
    add(holdDigits(round.heldMask));
    add(holdDigits(round.advisedMask));
    add(holdDigits(round.bestMask));
    add(fixed(round.ownExpected, 6));
    add(fixed(round.bestExpected, 6));
    add(fixed(round.cost(), 6));
    add(fixed(round.variance, 6));
    for (int h = 0; h < kRoundHands; ++h) {
        add(round.handActive(h) ? handText(round.finals[static_cast<std::size_t>(h)]) : "");
    }
    add(std::to_string(round.win));
    return line;
}

} // namespace vexley
