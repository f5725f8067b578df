/*
 * Prepares a ledger scope for display: ledgerRows picks the games that have rounds and puts the
 * total last, and ledgerCells turns one row's totals into locale-formatted text. creditsText
 * formats the credit figures that carry a decimal.
 */
#include "ui/trainer/ledger_table.h"

#include "engine/game_catalogue.h"

#include <QLocale>

#include <cmath>

namespace vexley {

std::vector<LedgerRow> ledgerRows(const LedgerScope& scope) {
    std::vector<LedgerRow> rows;
    for (int id = 0; id < gameCount(); ++id) {
        // perGame is indexed by game id, so it needs an entry for each catalogue game.
        const LedgerTotals& game = scope.perGame[static_cast<std::size_t>(id)];
        if (game.rounds > 0) {
            const std::string_view name = gameInfo(id).catalogueName;
            rows.push_back(
                {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), game});
        }
    }
    rows.push_back({QStringLiteral("Total"), scope.total});
    return rows;
}

QStringList ledgerColumnCaptions() {
    return {QStringLiteral("Rounds"),
            QStringLiteral("Credits bet"),
            QStringLiteral("Credits won"),
            QStringLiteral("Expected,\nyour holds"),
            QStringLiteral("Expected,\nperfect play"),
            QStringLiteral("Skill cost"),
            QStringLiteral("Luck")};
}

QString creditsText(double credits, bool signedFigure) {
    const QLocale locale;
    // Rounded first, so that a tiny loss does not show as "−0.0".
    const double shown = std::round(credits * 10.0) / 10.0;
    QString text = locale.toString(std::abs(shown), 'f', 1);
    // The sign follows the rounded figure: -0.04 becomes zero and gets none, -4.04 gives "−4.0",
    // and 3.2 gets a plus only when signedFigure is set.
    if (shown < 0) {
        text.prepend(QChar(0x2212));
    } else if (signedFigure && shown > 0) {
        text.prepend(QLatin1Char('+'));
    }
    return text;
}

QStringList ledgerCells(const LedgerTotals& t) {
    const QLocale locale;
    // The order must match ledgerColumnCaptions().
    return {locale.toString(static_cast<qlonglong>(t.rounds)),
            locale.toString(static_cast<qlonglong>(t.bet)),
            locale.toString(static_cast<qlonglong>(t.won)),
            creditsText(t.ownExpected),
            creditsText(t.perfectExpected),
            creditsText(t.skillCost()),
            creditsText(t.luck(), true)};
}

} // namespace vexley
