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

constexpr std::array<KeyRow, 13> kKeys{{
    {vkey::Space, -1, KeyCommand::DealOrDraw, KeyCommand::ReturnToGame},
    {vkey::Enter, -1, KeyCommand::DealOrDraw, KeyCommand::ReturnToGame},
    {vkey::Control, -1, KeyCommand::BetOne, KeyCommand::None},
    {vkey::Z, 0, KeyCommand::ShowGameHelp, KeyCommand::None},
    {vkey::N, 0, KeyCommand::ShowGameHelp, KeyCommand::None},
    {vkey::X, 1, KeyCommand::Games, KeyCommand::None},
    {vkey::M, 1, KeyCommand::Games, KeyCommand::None},
    {vkey::C, 2, KeyCommand::NextSpeed, KeyCommand::PayBetDown},
    {vkey::Comma, 2, KeyCommand::NextSpeed, KeyCommand::PayBetDown},
    {vkey::V, 3, KeyCommand::ShowSeePays, KeyCommand::PayBetUp},
    {vkey::FullStop, 3, KeyCommand::ShowSeePays, KeyCommand::PayBetUp},
    {vkey::B, 4, KeyCommand::MaxBet, KeyCommand::ReturnToGame},
    {vkey::Slash, 4, KeyCommand::MaxBet, KeyCommand::ReturnToGame},
}};

} // namespace

KeyAction keyAction(int virtualKey, GamePage page, bool holdPhase) {
    for (const KeyRow& row : kKeys) {
        if (row.key != virtualKey) {
            continue;
        }
        if (holdPhase && row.card >= 0) {
            return KeyAction{KeyCommand::ToggleHold, row.card};
        }
        return KeyAction{page == GamePage::Game ? row.gamePage : row.payPage, -1};
    }
    return KeyAction{};
}

int gameKeyFromQt(int qtKey) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return vkey::F1 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkey::Enter;
    case Qt::Key_Control:
        return vkey::Control;
    case Qt::Key_Escape:
        return vkey::Escape;
    case Qt::Key_Space:
        return vkey::Space;
    case Qt::Key_B:
        return vkey::B;
    case Qt::Key_C:
        return vkey::C;
    case Qt::Key_M:
        return vkey::M;
    case Qt::Key_N:
        return vkey::N;
    case Qt::Key_V:
        return vkey::V;
    case Qt::Key_X:
        return vkey::X;
    case Qt::Key_Z:
        return vkey::Z;
    case Qt::Key_Comma:
        return vkey::Comma;
    case Qt::Key_Period:
        return vkey::FullStop;
    case Qt::Key_Slash:
        return vkey::Slash;
    default:
        return 0;
    }
}

} // namespace vexley
