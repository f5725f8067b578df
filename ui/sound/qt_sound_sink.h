#pragma once

#include "session/sound_sink.h"

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

// Plays the built-in WAVE sounds through Qt Multimedia. Each named sound gets
// one QSoundEffect, made the first time it is asked for (or by preload) and
// kept for the whole run. With no audio device the effects play into nothing
// and the game carries on silently.

namespace vexley {

class QtSoundSink final : public SoundSink {
  public:
    // `urlPrefix` + name + ".wav" locates each sound. The game passes the
    // built-in sounds' prefix (see ModuleSoundSink).
    explicit QtSoundSink(QString urlPrefix);
    ~QtSoundSink() override;
    QtSoundSink(const QtSoundSink&) = delete;
    QtSoundSink& operator=(const QtSoundSink&) = delete;

    void play(const QString& name) override;
    void stop() override;

    // Makes the effects of the given names ahead of their first use, so the
    // first play does not wait for its loading.
    void preload(const QStringList& names);

    // Whether the named sound is playing now, and whether every sound made
    // so far has finished loading (or failed to).
    bool isPlaying(const QString& name) const;
    bool isLoaded() const;

  private:
    QSoundEffect& effect(const QString& name);

    QString urlPrefix_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace vexley
