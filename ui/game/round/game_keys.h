#pragma once

// The keys of the game screen and what each one does, by the page showing and
// by whether the player is holding cards. Keys are virtual key codes, so the
// table reads as the keyboard does; gameKeyFromQt translates the toolkit's.

namespace vexley {

namespace vkey {
inline constexpr int Enter = 13;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int B = 66;
inline constexpr int C = 67;
inline constexpr int M = 77;
inline constexpr int N = 78;
inline constexpr int V = 86;
inline constexpr int X = 88;
inline constexpr int Z = 90;
inline constexpr int Comma = 188;
inline constexpr int FullStop = 190;
inline constexpr int Slash = 191;
// F1..F12 are 112..123, also the shortcut values of the right-button menu
// (popupItemForShortcut): F8 opens the Hand Analysis.
inline constexpr int F1 = 112;
inline constexpr int F8 = 119;
inline constexpr int F12 = 123;
} // namespace vkey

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
// every key outside the hold phase, acts by the page showing.
KeyAction keyAction(int virtualKey, GamePage page, bool holdPhase);

// The virtual key code of a Qt key (Qt::Key), or 0 for a key the game does
// not answer. The function keys F1..F12 give their codes, which the screen
// hands to the right-button menu's shortcuts.
int gameKeyFromQt(int qtKey);

} // namespace vexley
