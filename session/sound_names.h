#pragma once

#include <QString>

// The built-in sounds by number: the effects 1..5 and the count-up tones
// 1..18. Number 0 of either table means "stop".

namespace vexley {

inline constexpr int kEffectCount = 6;
inline constexpr int kToneCount = 19;

namespace effect {
inline constexpr int Stop = 0;
inline constexpr int Unused = 1;   // "Snd1"
inline constexpr int DealtWin = 2; // "Snd4": the dealt cards already pay
inline constexpr int Action = 3;   // "Snd5": menu and dialog actions, card turns
inline constexpr int Mistake = 4;  // "Snd6": a hold that departs from the advice
inline constexpr int Button = 5;   // "Snd12": a button is pressed
} // namespace effect

// The resource name of an effect 1..5 or a tone 1..18; empty for 0 and for
// numbers outside the tables.
QString effectSoundName(int id);
QString toneSoundName(int id);

// Every sound name of both tables, for loading them ahead of use.
QStringList allSoundNames();

} // namespace vexley
