// The sound module's one export: see ui/toolkit/sound_module.h.

#include "ui/sound/qt_sound_sink.h"
#include "ui/toolkit/sound_module.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT vexley::SoundSink* vexley_make_sound_sink(const QString& urlPrefix) {
    return new vexley::QtSoundSink(urlPrefix);
}

// The game calls the entry through this type.
static_assert(std::is_same_v<decltype(&vexley_make_sound_sink), vexley::SoundModuleEntry>);
