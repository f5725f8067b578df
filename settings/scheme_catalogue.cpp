/*
 * Builds the list of scheme folders from the disk and keeps the name of the one in use. A scan
 * fills the list; a saved name or a list index is then matched against it to choose the current
 * entry, and folder and ini paths are derived from that entry. Scan before adopting a saved name:
 * until then the list holds only the built-in name, and any other name falls back to it. Index 0
 * has no folder, so its paths are empty.
 */
#include "settings/scheme_catalogue.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace vexley {

namespace {

// A name the settings file can store on one line.
bool hasControlCharacters(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

SchemeCatalogue::SchemeCatalogue(QString schemesFolder)
    : schemesFolder_(std::move(schemesFolder)) {}

void SchemeCatalogue::scan() {
    const QDir root(schemesFolder_);
    QStringList found;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name.startsWith(QLatin1Char('.')) || hasControlCharacters(name)) {
            continue;
        }
        // The lookup ignores case, so a folder holding "scheme.ini" counts too; a folder that
        // bears the ini's name does not.
        if (!QFileInfo(schemeFilePath(root.filePath(name), kSchemeIniName)).isFile()) {
            continue;
        }
        const bool duplicate = std::any_of(found.cbegin(), found.cend(), [&](const QString& kept) {
            return kept.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!duplicate) {
            found.append(name);
        }
    }
    // The directory order puts capitals first, "Zebra" before "apple"; this puts "apple" first.
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Added after sorting so that the built-in look stays at index 0, which the path methods rely
    // on.
    found.prepend(kBuiltInSchemeName);
    names_ = found;
    // The current scheme's folder may have gone since the last scan.
    if (indexOf(current_) < 0) {
        current_ = kBuiltInSchemeName;
    }
}

int SchemeCatalogue::indexOf(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int SchemeCatalogue::adoptSavedName(const QString& savedName) {
    const int index = indexOf(savedName);
    current_ = index < 0 ? kBuiltInSchemeName : names_[index];
    // An unknown name gives -1, raised here to 0, the built-in entry just made current.
    return std::max(index, 0);
}

bool SchemeCatalogue::select(int index) {
    if (index < 0 || index >= names_.size() || names_[index] == current_) {
        return false;
    }
    current_ = names_[index];
    return true;
}

QString SchemeCatalogue::folderPath(int index) const {
    if (index <= 0 || index >= names_.size()) {
        return {};
    }
    return QDir(schemesFolder_).filePath(names_[index]);
}

QString SchemeCatalogue::currentFolderPath() const {
    return isBuiltInLook() ? QString() : QDir(schemesFolder_).filePath(current_);
}

QString SchemeCatalogue::schemeIniPath(int index) const {
    const QString folder = folderPath(index);
    return folder.isEmpty() ? QString() : schemeFilePath(folder, kSchemeIniName);
}

QString SchemeCatalogue::currentSchemeIniPath() const {
    const QString folder = currentFolderPath();
    return folder.isEmpty() ? QString() : schemeFilePath(folder, kSchemeIniName);
}

QString schemeFilePath(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    if (QFileInfo::exists(exact)) {
        return exact;
    }
    for (const QString& candidate : dir.entryList(QDir::Files)) {
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0) {
            return dir.filePath(candidate);
        }
    }
    // Callers still get a usable path to test or to name in a message.
    return exact;
}

} // namespace vexley
