#include "history/history_csv.h"

#include "engine/card_text.h"
#include "engine/custom_pays.h"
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

// The name of the round's pay row: the named table's, the player's name for
// their own table, or the figures of one without a name (the form --pays
// takes), which a spreadsheet can read back where a title would not tell
// every pay.
std::string payTableText(const RoundRecord& round) {
    if (!isValidGameId(round.gameId)) {
        return {};
    }
    if (round.customPays && round.customPays->name.empty()) {
        return payFigures(round.gameId, round.customPays->row);
    }
    return round.payTableName();
}

// A field as CSV writes it: in double quotes, its quotes doubled, when it
// holds a comma, a quote or a line break.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace

std::string roundCsvHeader() {
    return "id,played_at,session,game,pay_table,bet1,bet2,bet3,credit_value,dealt,held,advised,"
           "best,own_ev,best_ev,cost,variance,final1,final2,final3,win";
}

std::string roundCsvLine(const RoundRecord& round) {
    // Only the pay table's name can hold a comma or a quote (the player's
    // own name, or the figures of an unnamed table); every other field is a
    // name from the game's own tables, a number or card text.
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
    add(csvField(payTableText(round)));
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
