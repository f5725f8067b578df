/*
 * Turns lines of plain text into HTML for a rich-text label. menuHelpPageText walks the lines of
 * one page, has lineHtml escape and colour each line with text, and gathers the results until an
 * empty line or the page's end closes the paragraph. The pages are a constant table, and nothing
 * is kept between calls.
 */
#include "ui/menu/dialogs/menu_help_pages.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace vexley {

namespace {

// A page is a list of lines; an empty line ends a paragraph, and words
// between asterisks are key words.
using Page = std::initializer_list<const char*>;

// Asterisks must be paired within one line, because lineHtml starts afresh on each: a key word
// running over a line break needs its own pair on both lines.
const std::array<Page, kMenuHelpPageCount> kPages{{
    {
        "Right-click on any of the screens to open its pop-up menu. This",
        "will give you the relevant options.",
        "",
        "By moving the mouse over the screen you will see the pointer change",
        "to a hand. These areas are active: just click for the relevant options.",
        "",
        "To get help for the games, click on the 'Help' button in any of the game",
        "screens, or press *F1.*",
        "",
        "Clicking on the various game or menu images will activate an option.",
        "",
        "Select a game to play by clicking on one of the game type buttons.",
        "When there are more games than one screen holds, click *MORE GAMES*",
        "or press *Page Down* for the next page, *Page Up* for the one before.",
        "The arrow keys step through every game, page after page.",
        "",
        "To exit the program, select *Exit* from the pop-up menu, or click the Exit button.",
        "",
        "For 'Credits' to cash conversion, move the mouse over any of the credit",
        "values. A pop-up hint box will display for about 5-7 seconds.",
        "",
        "The area at the bottom right of the menu screen is a web link: click it",
        "to open the scheme maker's web page in your browser.",
    },
    {
        "To insert credits, use either the *F2* key or right-click on any",
        "of the game screens and select *Insert Bills* from the menu.",
        "",
        "To change the value of the credits, select *Credit Value*",
        "from the pop-up menu of the main game menu screen.",
        "Changing credit values rounds down the current credits to",
        "the new credit value.",
        "",
        "*Bet 1 =* toggles between betting one credit per hand, or",
        "betting one credit on all hands.",
        "",
        "*Maximum Bet* sets the most credits you can bet on one game.",
        "Normally 15 credits per hand (45 in all) is what you would see.",
        "",
        "Sooner or later you're going to win a large jackpot. If you don't",
        "want to wait for all of the credits to display, press the *Esc* key.",
        "The remaining credits will be added to the credit total and the",
        "current game will return to the game over mode.",
        "",
        "To remove all of the credits, select *Cash Out* from the pop-up",
        "menu in the menu screen.",
        "",
        "The game may be played from the keyboard for faster play.",
        "Select *HELP* in any of the games for help on the key presses.",
        "*F4* is used to toggle the sound On or Off.",
    },
    {
        "The game allows you to change schemes. To change the look of the",
        "games, right-click in the menu screen and select *Scheme* from the",
        "menu. You may mix pictures from different schemes as long as",
        "each picture keeps the same file name.",
        "",
        "We also allow you the ability to create or download other schemes.",
        "",
        "We believe the *Auto Hold* function to play the correct strategy for the",
        "game and pay table you are playing. Right-click in a game screen",
        "to turn it on, to show your mistakes or to see the strategy table.",
        "",
        "For game play, use a screen of 800 x 600 or larger.",
        "",
        "Visit Orvane's web site for new schemes and games: click the",
        "game's name in the middle of the menu screen.",
    },
}};

QString lineHtml(const char* line) {
    // Escaping comes before the spans are added, or their tags would show as text. The split
    // leaves plain text at even positions and key words at odd ones: "the *F2* key" gives "the ",
    // "F2" and " key". A line that opens with an asterisk yields an empty first part, so the count
    // still holds.
    const QStringList parts = QString::fromUtf8(line).toHtmlEscaped().split(QLatin1Char('*'));
    QString html;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        html += i % 2 == 1 ? QStringLiteral("<span style=\"color:#ffff00\">%1</span>").arg(parts[i])
                           : parts[i];
    }
    return html;
}

} // namespace

QString menuHelpPageText(int index) {
    QString html;
    QStringList paragraph;
    // Does nothing when no line has been gathered, so two empty lines in a row would not make an
    // empty paragraph.
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty()) {
            html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:5px\">%1</p>")
                        .arg(paragraph.join(QStringLiteral("<br>")));
            paragraph.clear();
        }
    };
    // at() throws for an index outside the table; a negative one becomes a huge size_t and throws
    // too.
    for (const char* line : kPages.at(static_cast<std::size_t>(index))) {
        if (*line == '\0') {
            endParagraph();
        } else {
            paragraph << lineHtml(line);
        }
    }
    // A page's last paragraph has no empty line after it and would be lost without this call.
    endParagraph();
    return html;
}

} // namespace vexley
