/*
 * Keeps the caption and shortcut of every popup item in one table, and the menu order of the two
 * games in two lists. Lookups scan the table from the top, either from an item to its text or from
 * a key to its item. A new item needs a row in the table for its caption and, unless it belongs in
 * a submenu, a place in both order lists.
 */
#include "ui/game/round/popup_menu.h"

#include <array>

namespace vexley {

namespace {

struct ItemText {
    PopupItem item;
    const char* caption;
    int shortcut;
};

// The size must match the number of rows: too small does not compile, and too large leaves rows at
// the end with a null caption. The first row has to stay the separator, because textOf falls back
// to it. Shortcuts other than None must be unique, since only the first match is found. The modes
// and the two advisors have rows here but appear in neither order list, as they sit in submenus.
constexpr std::array<ItemText, 24> kItems{{
    {PopupItem::Separator, "-", shortcut::None},
    {PopupItem::InsertBills, "Insert Bills...", shortcut::F2},
    {PopupItem::StrategyTable, "Strategy Table...", shortcut::F9},
    {PopupItem::HandAnalysis, "Hand Analysis...", shortcut::F8},
    {PopupItem::StatisticsPage, "Statistics Page", shortcut::F10},
    {PopupItem::FastCredits, "Fast Credits", shortcut::F3},
    {PopupItem::Sound, "&Sound", shortcut::F4},
    {PopupItem::PlayingModes, "Playing Modes", shortcut::None},
    {PopupItem::AutoHold, "Auto Hold", shortcut::F5},
    {PopupItem::ShowMistakes, "Show Mistakes", shortcut::F6},
    {PopupItem::Normal, "Normal", shortcut::F7},
    {PopupItem::AltPayTable, "", shortcut::None},
    {PopupItem::EditPayTable, "Pay Table...", shortcut::None},
    {PopupItem::BackgroundColor, "Background Color...", shortcut::None},
    {PopupItem::PaysPanelColor, "Pays Panel Color...", shortcut::None},
    {PopupItem::Help, "Help", shortcut::F1},
    {PopupItem::About, "&About", shortcut::None},
    {PopupItem::Minimize, "&Minimize", shortcut::ControlM},
    {PopupItem::Close, "&Close", shortcut::None},
    {PopupItem::SessionReport, "Session Report...", shortcut::F11},
    {PopupItem::DrillMistakes, "Drill Mistakes", shortcut::None},
    {PopupItem::Advisor, "Advisor", shortcut::None},
    {PopupItem::AdvisorStrategyTable, "Strategy Table", shortcut::None},
    {PopupItem::AdvisorPerfectPlay, "Perfect Play", shortcut::None},
}};

const ItemText& textOf(PopupItem item) {
    for (const ItemText& entry : kItems) {
        if (entry.item == item) {
            return entry;
        }
    }
    // An item without a row reads as a separator, with the caption "-" and no shortcut.
    return kItems[0];
}

// The trainer's items follow the statistics page and the playing modes.
constexpr std::array<PopupItem, 21> kJacksOrBetterOrder{
    PopupItem::InsertBills,    PopupItem::StrategyTable,
    PopupItem::HandAnalysis,   PopupItem::StatisticsPage,
    PopupItem::SessionReport,  PopupItem::DrillMistakes,
    PopupItem::Separator,      PopupItem::FastCredits,
    PopupItem::Sound,          PopupItem::PlayingModes,
    PopupItem::Advisor,        PopupItem::AltPayTable,
    PopupItem::EditPayTable,   PopupItem::BackgroundColor,
    PopupItem::PaysPanelColor, PopupItem::Separator,
    PopupItem::Help,           PopupItem::About,
    PopupItem::Separator,      PopupItem::Minimize,
    PopupItem::Close,
};

// The same entries as the list above in another order: here the statistics page comes before the
// strategy table, and the pay table items come before the playing modes.
constexpr std::array<PopupItem, 21> kBonusDeluxeOrder{
    PopupItem::InsertBills,    PopupItem::StatisticsPage,
    PopupItem::StrategyTable,  PopupItem::HandAnalysis,
    PopupItem::SessionReport,  PopupItem::DrillMistakes,
    PopupItem::Separator,      PopupItem::FastCredits,
    PopupItem::Sound,          PopupItem::AltPayTable,
    PopupItem::EditPayTable,   PopupItem::PlayingModes,
    PopupItem::Advisor,        PopupItem::BackgroundColor,
    PopupItem::PaysPanelColor, PopupItem::Separator,
    PopupItem::Help,           PopupItem::About,
    PopupItem::Separator,      PopupItem::Minimize,
    PopupItem::Close,
};

} // namespace

// An ampersand stays in the caption, where a Qt menu takes it as the mark of the mnemonic letter.
QString popupCaption(PopupItem item) {
    return QString::fromLatin1(textOf(item).caption);
}

int popupShortcut(PopupItem item) {
    return textOf(item).shortcut;
}

// On false `item` is left as it was, so test the result before using it.
bool popupItemForShortcut(int value, PopupItem& item) {
    // Without this test 0 would match the separator, the first row with no shortcut.
    if (value == shortcut::None) {
        return false;
    }
    for (const ItemText& entry : kItems) {
        // The whole value is compared, modifiers included: Ctrl+M finds Minimize, but M alone
        // finds nothing.
        if (entry.shortcut == value) {
            item = entry.item;
            return true;
        }
    }
    return false;
}

// The span views a constant array that lives as long as the program, so it can be kept.
std::span<const PopupItem> jacksOrBetterMenuOrder() {
    return kJacksOrBetterOrder;
}

std::span<const PopupItem> bonusDeluxeMenuOrder() {
    return kBonusDeluxeOrder;
}

} // namespace vexley
