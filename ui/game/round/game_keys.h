#pragma once

// The keys of the game screen and what each one does, by the page showing and
// by whether the player is holding cards. Keys are the toolkit's key codes
// (Qt::Key), as the menu screen's are.

namespace vexley {

enum class GamePage { Game, PayTable };

enum class KeyCommand {
    None,
    DealOrDraw,
    BetOne,
    ToggleHold, // KeyAction::card says which
    ShowGameHelp,
    Games, // press the GAMES slot, then ask to close
    NextSpeed,
    ShowSeePays,
    MaxBet,
    PayBetDown,
    PayBetUp,
    ReturnToGame, // press Return to Game, then the game page comes back
};

struct KeyAction {
    KeyCommand command = KeyCommand::None;
    int card = -1; // 0..4 for ToggleHold

    friend constexpr bool operator==(const KeyAction&, const KeyAction&) = default;
};

// The command of a key. While holding, the five pairs Z/N, X/M, C/",",
// V/".", B/"/" toggle cards 1 to 5 on either page; every other key, and
// every key outside the hold phase, acts by the page showing. On the
// pay-table page Escape, Return, Enter, Space and (outside the hold phase)
// B and "/" return to the game; V and "." bet up, C and "," bet down.
KeyAction keyAction(int key, GamePage page, bool holdPhase);

} // namespace vexley
