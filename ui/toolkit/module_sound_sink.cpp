/*
 * Finds the sound module in a list of folders, has its entry function make the real sink, and
 * passes sounds on to that. play() triggers the load, which is tried once; after a failure, plays
 * do nothing and the reason stays in loadError_.
 */
#include "ui/toolkit/module_sound_sink.h"

#include "resources/builtin_resources.h"
#include "ui/toolkit/sound_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace vexley {

namespace {

constexpr char kModuleFile[] = VEXLEY_SOUND_MODULE_FILE;

} // namespace

ModuleSoundSink::ModuleSoundSink(QStringList folders, QString urlPrefix)
    : folders_(std::move(folders)), urlPrefix_(std::move(urlPrefix)) {
    // The module plays the resources this program holds.
    ensureBuiltinResources();
}

// sink_ is declared after library_ and so is destroyed first, while the module's code is still
// loaded. QLibrary's destructor does not unload it.
ModuleSoundSink::~ModuleSoundSink() = default;

QStringList ModuleSoundSink::besideTheProgram() {
    const QDir bin(QCoreApplication::applicationDirPath());
    QStringList folders;
    for (const char* relative : {VEXLEY_MODULE_DIR_IN_BUILD, VEXLEY_MODULE_DIR_INSTALLED}) {
        const QString folder = QDir::cleanPath(bin.filePath(QString::fromUtf8(relative)));
        // Both relative paths can lead to the same folder, which is then searched once.
        if (!folders.contains(folder)) {
            folders.append(folder);
        }
    }
    return folders;
}

bool ModuleSoundSink::load() {
    // The first call marks the attempt and goes on; later calls return its outcome, so a failed
    // search is neither repeated nor logged again.
    if (std::exchange(tried_, true)) {
        return isLoaded();
    }
    QStringList faults;
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kModuleFile));
        if (!QFileInfo(path).isFile()) {
            faults.append(path + QStringLiteral(": not found"));
            continue;
        }
        library_.setFileName(path);
        const auto entry = reinterpret_cast<SoundModuleEntry>(library_.resolve(kSoundModuleEntry));
        // resolve() loads the library if needed, so null means either a failed load or a missing
        // symbol. The search then moves to the next folder.
        if (entry == nullptr) {
            faults.append(library_.errorString());
            continue;
        }
        sink_.reset(entry(urlPrefix_));
        if (sink_ != nullptr) {
            return true;
        }
        faults.append(path + QStringLiteral(": made no sound sink"));
    }
    loadError_ = QStringLiteral("The game's sounds are off: ") + faults.join(QStringLiteral("; "));
    qWarning().noquote() << loadError_;
    return false;
}

void ModuleSoundSink::play(const QString& name) {
    if (load()) {
        sink_->play(name);
    }
}

void ModuleSoundSink::stop() {
    // Nothing can be playing before a successful load, so stopping does not load the module.
    if (sink_ != nullptr) {
        sink_->stop();
    }
}

} // namespace vexley
