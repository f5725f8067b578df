#pragma once

#include "session/sound_sink.h"

#include <QString>

// The sound module: the part of the game that plays sounds through Qt
// Multimedia, kept in a library of its own ("vexley-sound.so") that the game
// loads once the menu is on screen. Qt Multimedia brings some twenty more
// libraries (the audio server's client and its codecs) that the player would
// otherwise wait for before the first frame.
//
// The module exports one C function under kSoundModuleEntry: it makes a sink
// that plays `urlPrefix` + name + ".wav", owned by the caller. The module is
// built with the game from the same sources, so the C++ types passed are the
// game's own.

namespace vexley {

inline constexpr char kSoundModuleEntry[] = "vexley_make_sound_sink";

using SoundModuleEntry = SoundSink* (*)(const QString& urlPrefix);

} // namespace vexley
