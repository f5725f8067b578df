#pragma once

// The scheme catalogue: the folders inside "Schemes" that hold a
// "Scheme.ini", listed after the built-in look "default", and the name of the
// scheme in use. The current name is always an entry of the list, so a name
// read from the settings file can never point outside the "Schemes" folder.

#include <QString>
#include <QStringList>

namespace vexley {

inline const QString kBuiltInSchemeName = QStringLiteral("default");
inline const QString kSchemeIniName = QStringLiteral("Scheme.ini");

class SchemeCatalogue {
  public:
    // The folder holding the scheme folders; relative paths are taken from
    // the working directory at each use.
    explicit SchemeCatalogue(QString schemesFolder = QStringLiteral("Schemes"));

    // Lists the scheme folders: "default" first, then every folder that
    // holds "Scheme.ini" and whose name does not begin with ".", sorted
    // without regard to case (of two names differing only in case, one is
    // kept). Folders added later are not seen until the next scan.
    void scan();

    const QStringList& names() const { return names_; }
    const QString& schemesFolder() const { return schemesFolder_; }

    // Index of the name, compared without regard to case; -1 when absent.
    int indexOf(const QString& name) const;

    // Takes the name saved in the settings file: a listed name (in any case)
    // becomes current with the list's spelling; any other name becomes
    // "default". Answers the index of the current scheme (0 for the built-in
    // look).
    int adoptSavedName(const QString& savedName);

    const QString& currentName() const { return current_; }

    // The game screens use the built-in look exactly when the current name
    // is "default".
    bool isBuiltInLook() const { return current_ == kBuiltInSchemeName; }

    // Switches to the entry at `index`; false (nothing changes) when the
    // entry equals the current name exactly or the index is outside the list.
    bool select(int index);

    // "Schemes/<entry>" for an index of a scheme folder; empty for index <= 0
    // (the built-in look) or outside the list.
    QString folderPath(int index) const;

    // The current scheme's folder; empty under the built-in look.
    QString currentFolderPath() const;

    // The "Scheme.ini" of the scheme at `index`, or of the current scheme;
    // empty for the built-in look.
    QString schemeIniPath(int index) const;
    QString currentSchemeIniPath() const;

  private:
    QString schemesFolder_;
    QStringList names_{kBuiltInSchemeName};
    QString current_ = kBuiltInSchemeName;
};

// The path of a file in a scheme folder. Scheme folders often come from
// systems whose file names ignore case, so when no file has the exact name a
// file whose name differs only in case is used; when neither exists the
// exact path is answered.
QString schemeFilePath(const QString& folder, const QString& fileName);

} // namespace vexley
