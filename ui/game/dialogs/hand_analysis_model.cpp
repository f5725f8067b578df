/*
 * Turns a dealt hand and its bets into the rows, places, costs and verdict a dialog can show as
 * they are. The title and bet line are filled first; cards that are not five different valid ones
 * end the work there. Otherwise the analyzer's holds become rows in the order they arrive, and a
 * second pass compares each row with its neighbours and with the front row. That pass relies on
 * the holds coming best first. Equality is settled on whole-number fractions, while the doubles
 * serve the texts and the cost.
 */
#include "ui/game/dialogs/hand_analysis_model.h"

#include "engine/game_catalogue.h"
#include "session/number_format.h"
#include "strategy/exact_analyzer.h"

#include <QStringList>

#include <algorithm>

namespace vexley {

namespace {

bool fiveDifferentCards(const std::array<Card, kHandSize>& cards) {
    for (int i = 0; i < kHandSize; ++i) {
        if (!isValidCard(cards[i])) {
            return false;
        }
        // Looking back at earlier cards is enough: each pair meets once, when its later card is
        // reached.
        for (int j = 0; j < i; ++j) {
            if (cards[i] == cards[j]) {
                return false;
            }
        }
    }
    return true;
}

// Two holds are worth exactly the same when their average wins, as
// fractions, are equal. The products stay far below 2^63: a round wins at
// most 48,000 credits a draw over at most 1,533,939 draws.
bool sameValue(const HoldRow& a, const HoldRow& b) {
    // For example, 10 over 4 and 5 over 2 match, as 10 * 2 and 5 * 4 are both 20.
    return a.totalWin * b.draws == b.totalWin * a.draws;
}

QString betLineOf(const std::array<std::int32_t, kHandCount>& bets) {
    QStringList parts;
    std::int32_t total = 0;
    for (const std::int32_t bet : bets) {
        parts << QString::number(bet);
        total += bet;
    }
    return QStringLiteral("Bets %1 = %2 coins")
        .arg(parts.join(QStringLiteral(" + ")), formatCount(total));
}

QString verdictOf(const HandAnalysisModel& model) {
    const HoldRow& player = model.rows[static_cast<std::size_t>(model.playerRow)];
    if (!player.best) {
        return QStringLiteral("Your hold costs %1 credits against the best hold.")
            .arg(formatExpectedValue(model.playerCost));
    }
    // A tied hold in row 0 must fall through to the sentence on ties, as must an equally good hold
    // further down.
    if (model.playerRow == 0 && !player.tied) {
        return QStringLiteral("Your hold is the best hold.");
    }
    return QStringLiteral("Your hold ties the best hold: the same value, not a mistake.");
}

} // namespace

HandAnalysisModel analyseDealtHand(const HandAnalysisRequest& request) {
    HandAnalysisModel model;
    model.title = QStringLiteral("Hand Analysis: %1 (%2)")
                      .arg(QString::fromUtf8(gameInfo(request.gameId).catalogueName),
                           QString::fromStdString(payRowName(request.gameId, request.altPayTable,
                                                             request.customPays)));
    model.betLine = betLineOf(request.bets);
    // The model goes back without rows and with both row numbers at -1, so valid has to be checked
    // before they are used.
    if (!fiveDifferentCards(request.dealt)) {
        return model;
    }
    model.valid = true;

    std::array<int, kRoundHands> bets{};
    std::copy(request.bets.begin(), request.bets.end(), bets.begin());
    const HandValues values = analyzeHandDirect(
        request.dealt, roundPays(gameRules(request.gameId), request.payTable, bets));

    for (const HoldValue& hold : values.holds) {
        HoldRow row;
        row.mask = hold.mask;
        row.totalWin = hold.totalWin;
        row.draws = hold.draws;
        row.expectedWin = static_cast<double>(hold.totalWin) / static_cast<double>(hold.draws);
        row.expectedText = formatExpectedValue(row.expectedWin);
        // Only the low five bits stand for cards, so higher bits are masked off: 0x23 is compared
        // as 0x03.
        row.player = hold.mask == (request.playerHeld & 0x1Fu);
        row.advisor = hold.mask == (request.advisedHeld & 0x1Fu);
        model.rows.push_back(row);
    }

    const HoldRow& best = model.rows.front();
    for (std::size_t i = 0; i < model.rows.size(); ++i) {
        HoldRow& row = model.rows[i];
        const bool tiedAbove = i > 0 && sameValue(row, model.rows[i - 1]);
        const bool tiedBelow = i + 1 < model.rows.size() && sameValue(row, model.rows[i + 1]);
        row.tied = tiedAbove || tiedBelow;
        row.best = sameValue(row, best);
        // Values 5, 4, 4, 3 get the places 1, 2=, 2= and 4. The third row takes "2=" from the row
        // above, chops the mark and gets it back below; a row above a tied one is itself tied, so
        // the mark is there to chop.
        const QString place =
            tiedAbove ? model.rows[i - 1].place.chopped(1) : QString::number(i + 1);
        row.place = row.tied ? place + u'=' : place;
        // The text is made from a negative number, -1.5 for 3.5 against 5, while playerCost holds
        // the same loss as a positive 1.5.
        row.costText = row.best ? QStringLiteral("-")
                                : formatExpectedValue(row.expectedWin - best.expectedWin);
        if (row.player) {
            model.playerRow = static_cast<int>(i);
        }
        if (row.advisor) {
            model.advisorRow = static_cast<int>(i);
        }
    }
    const HoldRow& player = model.rows[static_cast<std::size_t>(model.playerRow)];
    model.playerCost = player.best ? 0.0 : best.expectedWin - player.expectedWin;
    // The verdict reads the rows, playerRow and playerCost, so it is made last.
    model.verdict = verdictOf(model);
    return model;
}

} // namespace vexley
