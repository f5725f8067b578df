#pragma once

#include "session/sound_sink.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

// The game's sound sink: plays through the sound module (see sound_module.h),
// loaded the first time it is asked for. The shell loads it once the menu is
// on screen; a sound asked for earlier loads it on the spot. Without the
// module the game carries on silently, as it does with no audio device.

namespace vexley {

class ModuleSoundSink final : public SoundSink {
  public:
    // Looks for the module in `folders`, in order; the built-in sounds are
    // played from `urlPrefix`.
    explicit ModuleSoundSink(QStringList folders = besideTheProgram(),
                             QString urlPrefix = QStringLiteral("qrc:/sounds/"));
    ~ModuleSoundSink() override;
    ModuleSoundSink(const ModuleSoundSink&) = delete;
    ModuleSoundSink& operator=(const ModuleSoundSink&) = delete;

    void play(const QString& name) override;
    void stop() override;

    // Loads the module now, if that was not tried yet; answers whether
    // sounds will play.
    bool load();
    bool isLoaded() const { return sink_ != nullptr; }
    // Why the module could not be loaded; empty while it is loaded or not
    // tried yet.
    const QString& loadError() const { return loadError_; }

    // Where the module is: lib/vexley beside the program's bin/ folder, in the
    // build tree and where the game is installed.
    static QStringList besideTheProgram();

  private:
    QStringList folders_;
    QString urlPrefix_;
    bool tried_ = false;
    QString loadError_;
    // Never unloaded: the module's audio threads may outlive the sink by a
    // moment, and the library is needed until the program ends anyway.
    QLibrary library_;
    std::unique_ptr<SoundSink> sink_;
};

} // namespace vexley
