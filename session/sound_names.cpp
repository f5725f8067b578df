/*
 * Maps sound numbers to resource names, effects through a table and tones by formatting.
 */
#include "session/sound_names.h"

#include <QStringList>

#include <array>

namespace vexley {

namespace {

// Slot 0 is a placeholder that keeps ids equal to indexes; the range check in effectSoundName
// never lets it be read.
constexpr std::array<const char*, kEffectCount> kEffectNames{nullptr, "Snd1", "Snd4",
                                                             "Snd5",  "Snd6", "Snd12"};

} // namespace

QString effectSoundName(int id) {
    if (id < 1 || id >= kEffectCount) {
        return {};
    }
    return QString::fromLatin1(kEffectNames[id]);
}

QString toneSoundName(int id) {
    if (id < 1 || id >= kToneCount) {
        return {};
    }
    // Pads to two digits: 7 gives "Base07".
    return QStringLiteral("Base%1").arg(id, 2, 10, QLatin1Char('0'));
}

QStringList allSoundNames() {
    QStringList names;
    for (int id = 1; id < kEffectCount; ++id) {
        names << effectSoundName(id);
    }
    for (int id = 1; id < kToneCount; ++id) {
        names << toneSoundName(id);
    }
    return names;
}

} // namespace vexley
