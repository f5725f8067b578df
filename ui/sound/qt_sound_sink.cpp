/*
 * Keeps one QSoundEffect per name in a map and remembers in playing_ the one started last, so that
 * play and stop can silence it.
 */
#include "ui/sound/qt_sound_sink.h"

#include <QSoundEffect>
#include <QStringList>
#include <QUrl>

namespace vexley {

QtSoundSink::QtSoundSink(QString urlPrefix) : urlPrefix_(std::move(urlPrefix)) {}

QtSoundSink::~QtSoundSink() {
    stop();
}

QSoundEffect& QtSoundSink::effect(const QString& name) {
    // The map holds pointers, so an effect stays at its address while others are added; playing_
    // relies on this. A prefix "qrc:/a/" and the name "b" give "qrc:/a/b.wav".
    auto found = effects_.find(name);
    if (found == effects_.end()) {
        auto made = std::make_unique<QSoundEffect>();
        made->setSource(QUrl(urlPrefix_ + name + QStringLiteral(".wav")));
        found = effects_.emplace(name, std::move(made)).first;
    }
    return *found->second;
}

void QtSoundSink::preload(const QStringList& names) {
    for (const QString& name : names) {
        effect(name);
    }
}

bool QtSoundSink::isPlaying(const QString& name) const {
    const auto found = effects_.find(name);
    return found != effects_.end() && found->second->isPlaying();
}

bool QtSoundSink::isLoaded() const {
    for (const auto& [name, made] : effects_) {
        // An effect in the Error state counts as finished, and with no effects made the answer is
        // true.
        if (made->status() == QSoundEffect::Loading || made->status() == QSoundEffect::Null) {
            return false;
        }
    }
    return true;
}

void QtSoundSink::play(const QString& name) {
    QSoundEffect& next = effect(name);
    // One sound at a time: the new one cuts off the one still playing, and
    // a repeated sound starts again from its beginning.
    stop();
    next.play();
    playing_ = &next;
}

void QtSoundSink::stop() {
    // playing_ stays set after a sound ends by itself; stopping it then does nothing.
    if (playing_ != nullptr) {
        playing_->stop();
        playing_ = nullptr;
    }
}

} // namespace vexley
