#pragma once

#include <QString>

// Where the game's sounds go. A sound is named by its built-in resource name
// ("Snd12", "Base07"); it plays asynchronously, and starting one cuts off the
// one that is still playing.

namespace vexley {

class SoundSink {
  public:
    virtual ~SoundSink() = default;

    // Starts the named sound and returns at once.
    virtual void play(const QString& name) = 0;

    // Silences whatever is playing.
    virtual void stop() = 0;
};

} // namespace vexley
