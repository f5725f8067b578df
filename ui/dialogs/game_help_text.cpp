/*
 * Turns short marked-up lines into the rich text of the help pages. For the three general pages,
 * the returns are first worded as a phrase, that phrase replaces a "%1" in the lines, each line
 * becomes a paragraph, note or table row by its first character, and key names are coloured last.
 * The game's own page is put together from its pay tables and notes and ends with the same
 * colouring. Counting the returns is a separate, slow step whose results the caller passes in;
 * until then the texts say "(counting)". Nothing here keeps state between calls.
 */
#include "ui/dialogs/game_help_text.h"

#include "strategy/exact_analyzer.h"
#include "strategy/pay_row_figures.h"
#include "strategy/strategy_tables.h"

#include <array>
#include <span>

namespace vexley {

namespace {

// Words in {braces} are key or button names and show in yellow. A line that
// begins with '~' is a note; one that begins with '|' is a key and what it
// does ("|F5|Auto Hold..."), and neighbouring key lines form one table.
constexpr std::array<const char*, 8> kPlaying{
    "Bet one credit with the {CONTROL} key or the {BET 1} button, or the largest bet at "
    "once with {MAX BET}. Below the maximum bet, deal with the {SPACE BAR}, {ENTER} or "
    "{DEAL}.",
    "Hold a card by clicking it, or with the bottom row of keys:",
    "#cards",
    "Draw with {ENTER}, the {SPACE BAR} or {DRAW}. The cards you hold stand in all three "
    "hands; each hand replaces its discards from its own deck, and every winning hand "
    "is paid.",
    "{SEE PAYS}, or {V} before the deal, shows the pays at every bet. There {V} or {.} "
    "is {BET UP}, {C} or {,} is {BET DOWN}, and {ESC}, {ENTER}, the {SPACE BAR}, {B} or "
    "{/} return to the game; while you hold, the card keys still hold cards.",
    "The keys {1} to {5} choose the amounts in the insert-money dialog. The {SPEED} "
    "button changes how fast the cards are dealt.",
    "{F10} shows the statistics of each game and of the whole run, once a game has been "
    "played.",
    "~The bet is shared out over the three hands, the bottom hand first: a hand without "
    "a bet shows its plain back and does not draw.",
};

// Neighbouring literals join into one string, so only a comma ends a line. The array's size has to
// follow the number of lines: too many do not compile, and too few leave null entries that turn
// into empty paragraphs.
constexpr std::array<const char*, 5> kModes{
    "The playing mode shows under the {HELP} button. Choose it from the right-button "
    "menu or with a key:",
    "|F5|{Auto Hold}: after each deal the game holds the best cards for the game and the "
    "pay table in use.",
    "|F6|{Show Mistakes}: the teaching mode. When you draw with a hold that is not the "
    "best one, the draw stops and the right hold is shown with its name, its rank and "
    "its expected value. It stays on for every game until you switch it off.",
    "|F7|{Normal Play}: no assistance.",
    // %1: the game's two tables and their returns, as the analyzer counts them.
    "Pay tables: {9/6} means that a full house pays 9 and a flush 6 for one coin. "
    "Higher pays give a higher return: with perfect play, %1. The right play depends on "
    "the pay table, so the advice always follows the one in use.",
};

// The five key lines stand together so that they share one table; a plain line between them would
// split it in two. The order here is the order on the page.
constexpr std::array<const char*, 9> kFacts{
    "|F9|The {Strategy Table} of the current game and pay table: the order of holds that "
    "Auto Hold and Show Mistakes follow.",
    "|F8|{Hand Analysis}: all 32 ways to hold the dealt hand, each with the exact amount "
    "it wins on average, and what your hold costs against the best.",
    "|F11|{Session Report}: this session and all your play, what your mistakes cost and "
    "how lucky the draws were, with your most expensive mistakes.",
    "|F3|{Fast Credits}: a win goes into your credits at once instead of counting up; "
    "{ESC} finishes a count that is running.",
    "|F4|Sound on or off.",
    "{Drill Mistakes} in the right-button menu deals your costly hands again as practice "
    "rounds without a bet; hold one right twice in a row and it leaves the drill.",
    "Changing schemes, or waiting before the draw, does not change the outcome.",
    "The draw is in order: the first card drawn goes to the first discarded position, "
    "the next to the next, and so on.",
    "~More about the game is in the README file that comes with it.",
};

// Replaces each brace on its own, without checking pairs, so the page texts cannot show a literal
// brace. It has to run last, after figures and table cells are in, because those bring braces of
// their own.
QString withKeyColour(QString text) {
    text.replace(u'{', QStringLiteral("<span style=\"color:#ffff00\">"));
    text.replace(u'}', QStringLiteral("</span>"));
    return text;
}

// The five card keys over the cards they toggle.
QString cardKeysTable() {
    QString keys;
    QString cards;
    // The entry's place is the card's place: "Z or N" is card 1 and "B or /" is card 5.
    const std::array<const char*, 5> pairs{"Z or N", "X or M", "C or ,", "V or .", "B or /"};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // The braces are left in for withKeyColour(), which pageText() applies to the finished
        // page.
        keys += QStringLiteral("<td align=\"center\" width=\"110\">{%1}</td>")
                    .arg(QString::fromLatin1(pairs[i]));
        cards += QStringLiteral("<td align=\"center\">card %1</td>").arg(i + 1);
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\" "
                          "style=\"margin-left:40px\"><tr>%1</tr><tr>%2</tr></table>")
        .arg(keys, cards);
}

// A line's "%1" stands for `figures`, words counted rather than typed.
QString pageText(std::span<const char* const> lines, const QString& figures) {
    QString text;
    // Whether a key table is open in the text so far. It lets a run of key lines share one table
    // and closes it at the first line of another kind.
    bool inTable = false;
    for (const char* raw : lines) {
        QString line = QString::fromUtf8(raw);
        // Only a line that holds the placeholder gets the figures; calling arg() on one without it
        // makes Qt print a warning.
        if (line.contains(QStringLiteral("%1"))) {
            line = line.arg(figures);
        }
        const bool keyLine = line.startsWith(u'|');
        // A table is opened or closed before the line itself is added. In kFacts the F9 line opens
        // one, F8 to F4 add rows to it, and the Drill Mistakes line closes it before its own
        // paragraph starts.
        if (inTable && !keyLine) {
            text += QStringLiteral("</table>");
        } else if (!inTable && keyLine) {
            text += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" "
                                   "style=\"margin-top:6px; margin-bottom:6px\">");
        }
        inTable = keyLine;
        if (keyLine) {
            // A key line needs its second bar. In "|F5|{Auto Hold}..." that bar is at index 3, so
            // mid(1, 2) is "F5" and the description starts at index 4.
            const qsizetype split = line.indexOf(u'|', 1);
            text += QStringLiteral("<tr><td width=\"48\" valign=\"top\">{%1}</td><td>%2</td></tr>")
                        .arg(line.mid(1, split - 1), line.mid(split + 1));
        } else if (line == QStringLiteral("#cards")) {
            text += cardKeysTable();
        } else if (line.startsWith(u'~')) {
            text += QStringLiteral("<p style=\"font-size:15px; font-style:italic\">%1</p>")
                        .arg(line.mid(1));
        } else {
            text += QStringLiteral("<p>%1</p>").arg(line);
        }
    }
    // Closes the table of a page whose last line is a key line, since no further line would do it.
    if (inTable) {
        text += QStringLiteral("</table>");
    }
    return withKeyColour(text);
}

// A string_view need not end in a null character, so its size is passed along. Blanks around the
// name are dropped.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())).trimmed();
}

// The rate is a fraction of the bet: 0.9954 becomes "99.54 %". An empty one means that the count
// has not finished.
QString returnText(const std::optional<double>& rate) {
    return rate ? QStringLiteral("%1 %").arg(*rate * 100, 0, 'f', 2) : QStringLiteral("(counting)");
}

// "Jacks or Better 8/5 returns {97.30 %} and 9/6 {99.54 %}".
QString tableReturnsText(const GameRules& rules, const TableReturns& returns) {
    // The name is escaped because it goes into rich text, where a "&" or "<" would be read as
    // markup. payTable(false) goes with returns[0] and payTable(true) with returns[1], the order
    // perfectPlayReturns() fills them in.
    return QStringLiteral("%1 %2 returns {%3} and %4 {%5}")
        .arg(text(rules.name()).toHtmlEscaped(), text(rules.payTable(false).name),
             returnText(returns[0]), text(rules.payTable(true).name), returnText(returns[1]));
}

// What sets the game apart: its definition's blurb.
QString specialText(const GameRules& rules) {
    // The blurb goes in neither escaped nor trimmed, so markup in it takes effect, and {braces}
    // turn yellow when the page is coloured.
    return QString::fromUtf8(rules.definition().helpBlurb.data(),
                             static_cast<qsizetype>(rules.definition().helpBlurb.size()));
}

// Gives rows without the surrounding table tag; the caller adds that, with its font size. The
// first row heads the two pay columns with the tables' names.
QString payTableRows(const GameRules& rules) {
    QString rows = QStringLiteral("<tr><td></td><td align=\"right\" width=\"44\">{%1}</td>"
                                  "<td align=\"right\" width=\"44\">{%2}</td></tr>")
                       .arg(text(rules.payTable(false).name), text(rules.payTable(true).name));
    // Runs from the highest category down to 1 and leaves out category 0. With ten categories that
    // is 9 to 1, nine rows. The names and both pay rows are read at the same index.
    for (int c = rules.categoryCount() - 1; c >= 1; --c) {
        const auto at = static_cast<std::size_t>(c);
        rows += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td>"
                               "<td align=\"right\">%3</td></tr>")
                    .arg(text(rules.categoryNames()[at]).toHtmlEscaped())
                    .arg(rules.payTable(false).row[at])
                    .arg(rules.payTable(true).row[at]);
    }
    return rows;
}

} // namespace

// Puts the pay table on the left and the notes on the right. Both returns may still be empty, in
// which case the sentence on perfect play reads "(counting)" in their places.
QString gameHelpGamePage(const GameRules& rules, const TableReturns& returns) {
    QString notes = QStringLiteral("<p>%1</p>").arg(specialText(rules));
    notes += QStringLiteral("<p>With perfect play and five coins a hand, the %1 table returns "
                            "{%2} and the %3 table {%4}, as the game's analyzer counts them "
                            "over every deal and draw.</p>")
                 .arg(text(rules.payTable(false).name), returnText(returns[0]),
                      text(rules.payTable(true).name), returnText(returns[1]));
    // Only games for which strategyGameFor() finds nothing get this note, as their strategy list
    // is derived from the analysis.
    if (!strategyGameFor(rules.id)) {
        notes += QStringLiteral("<p style=\"font-size:14px; font-style:italic\">This game's "
                                "strategy list is derived from the exact analysis for the "
                                "pay table in force; {F9} shows it, with what it gives up "
                                "against perfect play. With the Strategy Table advisor, Auto "
                                "Hold and Show Mistakes follow it (perfect play for the few "
                                "seconds it takes to derive a new table's list).</p>");
    }
    // The royal flush sentence takes its pay and its bet from constants, so the words follow if
    // those change.
    const QString table =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\" "
                       "style=\"font-size:13px\">%1</table>"
                       "<p style=\"font-size:13px\">Pays per coin; a royal flush pays %2 a "
                       "coin from %3 coins.</p>")
            .arg(payTableRows(rules))
            .arg(kRoyalBonusPay)
            .arg(kRoyalBonusBet);
    // An outer table makes the two columns, 300 pixels for the pays and a gap of 16. The colouring
    // wraps the whole, so braces in either column are handled in one pass.
    return withKeyColour(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                        "<td width=\"300\" valign=\"top\">%1</td>"
                                        "<td width=\"16\"></td>"
                                        "<td valign=\"top\">%2</td></tr></table>")
                             .arg(table, notes));
}

// One analyzer is built for the game and serves both tables, as only the pay row differs between
// them. It is local to the call, so the help dialog can run this on its worker thread.
std::array<double, 2> perfectPlayReturns(const GameRules& rules) {
    const ExactAnalyzer analyzer(rules);
    std::array<double, 2> rates{};
    for (const bool alt : {false, true}) {
        // Index 0 is the regular table and 1 the other, the order that TableReturns expects.
        rates[alt ? 1 : 0] = payRowFigures(analyzer, rules.id, rules.payTable(alt).row).returnRate;
    }
    return rates;
}

QString gameHelpPageText(int page, const GameRules& rules, const TableReturns& returns) {
    // Worded for whichever page is asked for, though only the modes page has a "%1" to take it;
    // pageText() ignores it elsewhere.
    const QString figures = tableReturnsText(rules, returns);
    switch (page) {
    case 0:
        return pageText(kPlaying, figures);
    case 1:
        return pageText(kModes, figures);
    // Any page but 0 and 1 gets the facts, the game's own page number included, so callers must
    // send that one to gameHelpGamePage() instead.
    default:
        return pageText(kFacts, figures);
    }
}

} // namespace vexley
