#include "ui/game/round/game_keys.h"

#include <Qt>

#include <array>

namespace vexley {

namespace {

// Per key: the card its pair toggles while holding (or -1), and its command
// on the game page and on the pay-table page otherwise.
struct KeyRow {
    int key;
    int card;
    KeyCommand gamePage;
    KeyCommand payPage;
};

// Return and the keypad's Enter are one key to the game. Escape leaves the
// pay-table page; on the game page it is no command (it cuts a count-up
// short, which the count-up's wait watches for itself).
constexpr std::array<KeyRow, 15> kKeys{{
    {Qt::Key_Escape, -1, KeyCommand::None, KeyCommand::ReturnToGame},
    {Qt::Key_Space, -1, KeyCommand::DealOrDraw, KeyCommand::ReturnToGame},
    {Qt::Key_Return, -1, KeyCommand::DealOrDraw, KeyCommand::ReturnToGame},
    {Qt::Key_Enter, -1, KeyCommand::DealOrDraw, KeyCommand::ReturnToGame},
    {Qt::Key_Control, -1, KeyCommand::BetOne, KeyCommand::None},
    {Qt::Key_Z, 0, KeyCommand::ShowGameHelp, KeyCommand::None},
    {Qt::Key_N, 0, KeyCommand::ShowGameHelp, KeyCommand::None},
    {Qt::Key_X, 1, KeyCommand::Games, KeyCommand::None},
    {Qt::Key_M, 1, KeyCommand::Games, KeyCommand::None},
    {Qt::Key_C, 2, KeyCommand::NextSpeed, KeyCommand::PayBetDown},
    {Qt::Key_Comma, 2, KeyCommand::NextSpeed, KeyCommand::PayBetDown},
    {Qt::Key_V, 3, KeyCommand::ShowSeePays, KeyCommand::PayBetUp},
    {Qt::Key_Period, 3, KeyCommand::ShowSeePays, KeyCommand::PayBetUp},
    {Qt::Key_B, 4, KeyCommand::MaxBet, KeyCommand::ReturnToGame},
    {Qt::Key_Slash, 4, KeyCommand::MaxBet, KeyCommand::ReturnToGame},
}};

} // namespace

KeyAction keyAction(int key, GamePage page, bool holdPhase) {
    for (const KeyRow& row : kKeys) {
        if (row.key != key) {
            continue;
        }
        if (holdPhase && row.card >= 0) {
            return KeyAction{KeyCommand::ToggleHold, row.card};
        }
        return KeyAction{page == GamePage::Game ? row.gamePage : row.payPage, -1};
    }
    return KeyAction{};
}

} // namespace vexley
