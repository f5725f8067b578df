#pragma once

// The menu screen's right-button menu as a model: its items in order, with
// captions, shortcuts, radio groups and the enabled and checked states of the
// moment it opens. The window builds its popup from the model each time and
// hands the chosen item back to the controller; shortcuts reach the same
// items through the controller's key handling.
//
// An item is a command and a value: the value picks the maximum bet (15, 30,
// 45, 60), the credit value (0, 1, 2) or the scheme (its list index). To add
// an item: a command here, a row in the caption table of menu_popup.cpp, its
// place in menuPopupEntries and its effect in MenuController::runCommand.

#include <QString>
#include <QStringList>

#include <vector>

namespace vexley {

class TCorvishSession;

enum class MenuCommand {
    Separator,
    Submenu, // a caption opening `submenu`
    InsertBills,
    StatisticsPage,
    CashOut,
    FastCredits,
    Sound,
    MistakesSound,
    AutoHold,
    ShowMistakes,
    Normal,
    AdvisorStrategyTable, // the advisor of Auto Hold and Show Mistakes
    AdvisorPerfectPlay,
    SessionReport,
    Bet1OnGame,
    Bet1PerHand,
    MaximumBet,  // value: the total maximum bet
    CreditValue, // value: 0, 1, 2
    Scheme,      // value: the scheme list index
    Help,
    About,
    Minimize,
    Exit,
};

struct MenuEntry {
    MenuCommand command = MenuCommand::Separator;
    int value = 0;
    QString caption;
    // A key combination as Qt writes it (Qt::Key_F2, Qt::CTRL | Qt::Key_M);
    // 0 for none.
    int shortcut = 0;
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
    bool radio = false; // one of a group in a submenu, exactly one checked
    std::vector<MenuEntry> submenu;
};

// The captions of the credit values in the right-button menu and in the
// credit-value popup (which spaces them differently).
QString creditValueCaption(int creditValue);
QString creditValuePopupCaption(int creditValue);

// The maximum bets the menu offers and their captions.
inline constexpr int kMaximumBets[] = {15, 30, 45, 60};
QString maximumBetCaption(int maximumBet);

// Caption and shortcut of an item that is not a group member.
QString commandCaption(MenuCommand command);
int commandShortcut(MenuCommand command);

// An item with its caption and shortcut; a checked item is checkable.
MenuEntry menuEntry(MenuCommand command, bool checked = false, bool checkable = false);
// A caption opening `items`, a radio group of which one is checked.
MenuEntry radioSubmenu(const QString& caption, std::vector<MenuEntry> items);

// The right-button menu as it opens now: the session's settings check and
// enable its items, the Scheme submenu lists `schemeCaptions`, and the
// Session Report needs the trainer linked.
std::vector<MenuEntry> menuPopupEntries(const TCorvishSession& session,
                                        const QStringList& schemeCaptions, bool trainerLinked);
// The credit-value popup, with `creditValue` checked.
std::vector<MenuEntry> creditValuePopupEntries(int creditValue);

} // namespace vexley
