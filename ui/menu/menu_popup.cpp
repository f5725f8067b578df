#include "ui/menu/menu_popup.h"

#include <Qt>

#include <array>

namespace vexley {

namespace {

struct CommandText {
    MenuCommand command;
    const char* caption;
    int shortcut;
};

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
    default:
        return QStringLiteral("$1. 00 [ dollar ]");
    }
}

QString creditValuePopupCaption(int creditValue) {
    return creditValue == 0 ? QStringLiteral("$0. 05  [ nickel ]")
                            : creditValueCaption(creditValue);
}

QString maximumBetCaption(int maximumBet) {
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

} // namespace vexley
