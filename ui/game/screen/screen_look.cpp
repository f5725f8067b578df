/*
 * Gathers a screen's colours and pictures, and writes the two editable colours back. The catalogue
 * decides the source: the settings for the built-in look, else the current scheme's ini file and
 * folder. Pictures are read one by one, and a failed read adds a message to the caller's list
 * instead of ending the load. Saving asks the catalogue the same question again to find where the
 * colours go.
 */
#include "ui/game/screen/screen_look.h"

#include "settings/profile_file.h"
#include "settings/scheme_bitmaps.h"
#include "settings/scheme_data.h"
#include "ui/game/screen/screen_colours.h"

namespace vexley {

namespace {

QString failure(const SchemeBitmapError& error) {
    return QStringLiteral("%1\nThe built-in picture is used instead.")
        .arg(QString::fromUtf8(error.what()));
}

// The scheme's picture, or the built-in one when the scheme's cannot be read.
QImage schemePicture(const QString& folder, const QString& file, const QString& resource,
                     QStringList& problems) {
    try {
        return loadSchemeBitmap(folder, file, resource);
    } catch (const SchemeBitmapError& error) {
        // The error is noted and control runs on to the second try, so one bad picture can add two
        // messages.
        problems << failure(error);
    }
    try {
        return loadBuiltInBitmap(resource);
    } catch (const SchemeBitmapError& error) {
        problems << failure(error);
        // A null image lets the caller go on with its remaining pictures.
        return QImage();
    }
}

std::optional<QImage> schemeSkin(const QString& folder, const QString& file,
                                 QStringList& problems) {
    // An empty result without a message means there is no skin to show; an unreadable one adds a
    // message first.
    try {
        return loadOptionalSchemeBitmap(folder, file);
    } catch (const SchemeBitmapError& error) {
        problems << QStringLiteral("%1\nThe column is shown without a skin.")
                        .arg(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace

ScreenLook loadScreenLook(const SchemeCatalogue& schemes, const Profile& settings,
                          QStringList& problems) {
    using namespace screen_colours;
    ScreenLook look;
    look.builtIn = schemes.isBuiltInLook();
    // Set before the branch: the built-in look keeps these two, and a scheme replaces them below.
    look.captionFace = designedCaptionFace();
    look.captionShadow = designedCaptionShadow();
    const GameScreenColours designed;
    // The built-in look's folder is empty: every picture is the built-in one.
    const QString folder = look.builtIn ? QString() : schemes.currentFolderPath();
    if (look.builtIn) {
        const GameColours colours = readDefaultSchemeColours(settings, designed.background);
        look.background = fromColour(colours.background);
        look.paysPanel = fromColour(colours.paysPanel);
    } else {
        const ProfileFile ini =
            ProfileFile::schemeFile(schemes.currentSchemeIniPath().toStdString());
        const GameSchemeData data = readGameSchemeData(ini, designed);
        look.background = fromColour(data.colours.background);
        look.paysPanel = fromColour(data.colours.paysPanel);
        look.captionFace = fromColour(data.holdFont);
        look.captionShadow = fromColour(data.holdShadowFont);
        // Skins are read in this branch alone, so under the built-in look both stay empty.
        look.skinLeft = schemeSkin(folder, QStringLiteral("SkinColL.bmp"), problems);
        look.skinRight = schemeSkin(folder, QStringLiteral("SkinColR.bmp"), problems);
    }
    look.credits =
        schemePicture(folder, QStringLiteral("credits.bmp"), QStringLiteral("Credits1"), problems);
    look.win =
        schemePicture(folder, QStringLiteral("digwin.bmp"), QStringLiteral("Win1"), problems);
    look.cardGraphics = schemePicture(folder, QStringLiteral("3pimage.bmp"),
                                      QStringLiteral("PokerGraphics"), problems);
    look.pays = schemePicture(folder, QStringLiteral("pays.bmp"), QStringLiteral("Pays"), problems);
    look.border =
        schemePicture(folder, QStringLiteral("border.bmp"), QStringLiteral("Border"), problems);
    look.ovals = schemePicture(QString(), QString(), QStringLiteral("Ovals"), problems);
    return look;
}

void saveScreenColours(const SchemeCatalogue& schemes, Profile& settings, const QColor& background,
                       const QColor& paysPanel) {
    // Alpha is dropped and blue goes in the high byte: RGB (0, 0, 85) is stored as 85 * 65536 =
    // 5570560.
    const GameColours colours{screen_colours::toColour(background),
                              screen_colours::toColour(paysPanel)};
    // The scheme must still be the one the look was loaded from, or the colours land in another
    // scheme's file.
    if (schemes.isBuiltInLook()) {
        writeGameColours(settings, true, colours);
        return;
    }
    ProfileFile ini = ProfileFile::schemeFile(schemes.currentSchemeIniPath().toStdString());
    writeGameColours(ini, false, colours);
}

} // namespace vexley
