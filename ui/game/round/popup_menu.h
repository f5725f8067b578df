#pragma once

// The game screen's right-button menu as a model: which items it has, in
// which order, with their captions, shortcuts and their enabled and checked
// states. The screen builds its menu from the model and hands the chosen item
// back to the round controller.

#include <QString>
#include <Qt>

#include <span>
#include <vector>

namespace vexley {

enum class PopupItem {
    Separator,
    InsertBills,
    StrategyTable,
    HandAnalysis,
    StatisticsPage,
    FastCredits,
    Sound,
    PlayingModes, // the submenu of the three modes
    AutoHold,
    ShowMistakes,
    Normal,
    AltPayTable,
    EditPayTable, // the Pay Table dialog: the player's own table
    BackgroundColor,
    PaysPanelColor,
    Help,
    About,
    Minimize,
    Close,
    // The trainer's items.
    SessionReport,
    DrillMistakes,
    Advisor, // the submenu of the two advisors
    AdvisorStrategyTable,
    AdvisorPerfectPlay,
};

// Shortcut values: a key combination as Qt writes it (Qt::Key_F2,
// Qt::CTRL | Qt::Key_M), as the menu screen's; 0 means none.
namespace shortcut {
inline constexpr int None = 0;
inline constexpr int F1 = Qt::Key_F1;
inline constexpr int F2 = Qt::Key_F2;
inline constexpr int F3 = Qt::Key_F3;
inline constexpr int F4 = Qt::Key_F4;
inline constexpr int F5 = Qt::Key_F5;
inline constexpr int F6 = Qt::Key_F6;
inline constexpr int F7 = Qt::Key_F7;
inline constexpr int F8 = Qt::Key_F8;
inline constexpr int F9 = Qt::Key_F9;
inline constexpr int F10 = Qt::Key_F10;
inline constexpr int F11 = Qt::Key_F11;
inline constexpr int ControlM = (Qt::CTRL | Qt::Key_M).toCombined();
} // namespace shortcut

struct PopupEntry {
    PopupItem item = PopupItem::Separator;
    QString caption; // "-" for a separator
    int shortcut = shortcut::None;
    bool enabled = true;
    bool checked = false;
    bool checkable = false;          // a setting shown with its box, ticked or empty
    bool radio = false;              // one of a group of which exactly one is checked
    std::vector<PopupEntry> submenu; // the play modes under PlayingModes
};

// The fixed caption and shortcut of an item (AltPayTable's caption depends on
// the game and the table in use and is set when the menu pops up).
QString popupCaption(PopupItem item);
int popupShortcut(PopupItem item);

// The item whose shortcut is `value` (a key with its modifiers), if any.
bool popupItemForShortcut(int value, PopupItem& item);

// The order of the menu of each game, separators included.
std::span<const PopupItem> jacksOrBetterMenuOrder();
std::span<const PopupItem> bonusDeluxeMenuOrder();

} // namespace vexley
