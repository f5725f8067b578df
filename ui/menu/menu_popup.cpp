/*
 * Turns the session's current state into a list of menu entries, without touching any widget.
 * menuEntry takes fixed captions and shortcuts from the kCommands table, while entries that carry
 * a value (bets, credit values, schemes) get their caption and value from the loops that make
 * them. radioSubmenu wraps a group of entries under one caption, and menuPopupEntries puts
 * everything in display order. The result is a snapshot: a later change in the session doesn't
 * reach it, so it has to be built again for each opening.
 */
#include "ui/menu/menu_popup.h"

#include "session/corvish_session.h"

#include <Qt>

#include <array>
#include <utility>

namespace vexley {

namespace {

// The caption is read as Latin-1, and an "&" in it marks the next letter as the mnemonic. A
// shortcut of 0 means none.
struct CommandText {
    MenuCommand command;
    const char* caption;
    int shortcut;
};

// The size must match the rows. An extra row doesn't compile, but a missing one leaves a zeroed
// entry at the end, which reads as MenuCommand::Separator with a null caption.
constexpr std::array<CommandText, 18> kCommands{{
    {MenuCommand::InsertBills, "&Insert Bills...", Qt::Key_F2},
    {MenuCommand::StatisticsPage, "Statistics Page...", Qt::Key_F10},
    {MenuCommand::CashOut, "Cash &Out", 0},
    {MenuCommand::FastCredits, "Fast Credits", Qt::Key_F3},
    {MenuCommand::Sound, "&Sound", Qt::Key_F4},
    {MenuCommand::MistakesSound, "Use Mistakes Sound", 0},
    {MenuCommand::AutoHold, "Auto Hold", Qt::Key_F5},
    {MenuCommand::ShowMistakes, "Show Mistakes", Qt::Key_F6},
    {MenuCommand::Normal, "Normal", Qt::Key_F7},
    {MenuCommand::AdvisorStrategyTable, "Strategy Table", 0},
    {MenuCommand::AdvisorPerfectPlay, "Perfect Play", 0},
    {MenuCommand::SessionReport, "Session Report...", Qt::Key_F11},
    {MenuCommand::Bet1OnGame, "Bet 1 Credit on Game", 0},
    {MenuCommand::Bet1PerHand, "Bet 1 Credit per Hand", 0},
    {MenuCommand::Help, "Help", Qt::Key_F1},
    {MenuCommand::About, "&About", 0},
    {MenuCommand::Minimize, "&Minimize", (Qt::CTRL | Qt::Key_M).toCombined()},
    {MenuCommand::Exit, "E&xit", (Qt::CTRL | Qt::Key_X).toCombined()},
}};

// Gives nullptr for commands without a row: Separator, Submenu and the value-carrying MaximumBet,
// CreditValue and Scheme. Callers turn that into an empty caption and shortcut 0.
const CommandText* textOf(MenuCommand command) {
    for (const CommandText& entry : kCommands) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

QString creditValueCaption(int creditValue) {
    switch (creditValue) {
    case 0:
        return QStringLiteral("$0. 05 ( nickel ]");
    case 1:
        return QStringLiteral("$0. 25 [ quarter ]");
    // Any value other than 0 and 1 is captioned as a dollar, not only 2.
    default:
        return QStringLiteral("$1. 00 [ dollar ]");
    }
}

QString creditValuePopupCaption(int creditValue) {
    return creditValue == 0 ? QStringLiteral("$0. 05  [ nickel ]")
                            : creditValueCaption(creditValue);
}

QString maximumBetCaption(int maximumBet) {
    // The total is split over three hands, and the field width of 2 pads a single digit with a
    // blank: 15 gives " 5 per Hand (15 credit Max)", 30 gives "10 per Hand (30 credit Max)".
    return QStringLiteral("%1 per Hand (%2 credit Max)").arg(maximumBet / 3, 2).arg(maximumBet);
}

QString commandCaption(MenuCommand command) {
    const CommandText* text = textOf(command);
    return text != nullptr ? QString::fromLatin1(text->caption) : QString();
}

int commandShortcut(MenuCommand command) {
    const CommandText* text = textOf(command);
    return text != nullptr ? text->shortcut : 0;
}

MenuEntry menuEntry(MenuCommand command, bool checked, bool checkable) {
    MenuEntry item;
    item.command = command;
    item.caption = commandCaption(command);
    item.shortcut = commandShortcut(command);
    item.checked = checked;
    // Being checked implies being checkable, so callers pass `checkable` only for items that must
    // stay checkable while they are off.
    item.checkable = checkable || checked;
    return item;
}

MenuEntry radioSubmenu(const QString& caption, std::vector<MenuEntry> items) {
    MenuEntry item;
    item.command = MenuCommand::Submenu;
    item.caption = caption;
    item.submenu = std::move(items);
    // Marks every member as a checkable radio item, so callers needn't pass `checkable` for the
    // unchecked ones. Which member is checked remains the caller's business.
    for (MenuEntry& member : item.submenu) {
        member.radio = true;
        member.checkable = true;
    }
    return item;
}

std::vector<MenuEntry> menuPopupEntries(const TCorvishSession& s, const QStringList& schemeCaptions,
                                        bool trainerLinked) {
    // A default-made entry is already a separator; the list below copies this one wherever a line
    // is wanted.
    const MenuEntry separator;

    MenuEntry statistics = menuEntry(MenuCommand::StatisticsPage);
    statistics.enabled = s.Stats.sessionRounds() > 0;
    MenuEntry cashOut = menuEntry(MenuCommand::CashOut);
    cashOut.enabled = s.Credits > 0;
    MenuEntry sessionReport = menuEntry(MenuCommand::SessionReport);
    sessionReport.enabled = trainerLinked;

    // The two flags make three exclusive modes, with AutoHold taking precedence. If both flags are
    // set, only Auto Hold is checked, because the Show Mistakes entry below also asks for
    // !s.AutoHold; Normal needs both to be off.
    const bool normal = !s.AutoHold && !s.ShowMistakes;
    std::vector<MenuEntry> maximumBets;
    for (const int bet : kMaximumBets) {
        MenuEntry item = menuEntry(MenuCommand::MaximumBet, s.MaximumBet == bet);
        item.value = bet;
        // MaximumBet has no row in kCommands, so menuEntry left the caption empty and it is filled
        // in here.
        item.caption = maximumBetCaption(bet);
        maximumBets.push_back(item);
    }
    std::vector<MenuEntry> creditValues;
    for (int value = 0; value < 3; ++value) {
        MenuEntry item = menuEntry(MenuCommand::CreditValue, s.CreditValue == value);
        item.value = value;
        item.caption = creditValueCaption(value);
        creditValues.push_back(item);
    }
    std::vector<MenuEntry> schemes;
    // The current scheme is found by name in the session's list, but compared below by position in
    // `schemeCaptions`. Both lists must therefore be in the same order, or the check mark lands on
    // the wrong scheme.
    const int currentScheme = s.Schemes().indexOf(s.SchemeName());
    for (int index = 0; index < schemeCaptions.size(); ++index) {
        MenuEntry item = menuEntry(MenuCommand::Scheme, index == currentScheme);
        item.value = index;
        item.caption = schemeCaptions[index];
        schemes.push_back(item);
    }

    // The on/off items pass `checkable` as true so that they stay checkable while off; the members
    // of the submenus get that from radioSubmenu.
    return {
        menuEntry(MenuCommand::InsertBills),
        statistics,
        sessionReport,
        cashOut,
        separator,
        menuEntry(MenuCommand::FastCredits, s.FastCredits, true),
        menuEntry(MenuCommand::Sound, s.Sound, true),
        menuEntry(MenuCommand::MistakesSound, s.UhOhhSound, true),
        radioSubmenu(QStringLiteral("Playing Modes"),
                     {menuEntry(MenuCommand::AutoHold, s.AutoHold),
                      menuEntry(MenuCommand::ShowMistakes, !s.AutoHold && s.ShowMistakes),
                      menuEntry(MenuCommand::Normal, normal)}),
        radioSubmenu(QStringLiteral("Advisor"),
                     {menuEntry(MenuCommand::AdvisorStrategyTable, !s.PerfectPlay),
                      menuEntry(MenuCommand::AdvisorPerfectPlay, s.PerfectPlay)}),
        radioSubmenu(QStringLiteral("Bet 1="),
                     {menuEntry(MenuCommand::Bet1OnGame, !s.Bet1PerHand),
                      menuEntry(MenuCommand::Bet1PerHand, s.Bet1PerHand)}),
        radioSubmenu(QStringLiteral("Maximum Bet"), std::move(maximumBets)),
        separator,
        radioSubmenu(QStringLiteral("&Credit Value"), std::move(creditValues)),
        radioSubmenu(QStringLiteral("Scheme"), std::move(schemes)),
        separator,
        menuEntry(MenuCommand::Help),
        menuEntry(MenuCommand::About),
        separator,
        menuEntry(MenuCommand::Minimize),
        menuEntry(MenuCommand::Exit),
    };
}

std::vector<MenuEntry> creditValuePopupEntries(int creditValue) {
    std::vector<MenuEntry> entries;
    for (int value = 0; value < 3; ++value) {
        // These entries stand at the top level and don't pass through radioSubmenu, so `checkable`
        // and `radio` are set by hand to make them one group.
        MenuEntry item = menuEntry(MenuCommand::CreditValue, creditValue == value, true);
        item.value = value;
        item.caption = creditValuePopupCaption(value);
        item.radio = true;
        entries.push_back(item);
    }
    return entries;
}

} // namespace vexley
