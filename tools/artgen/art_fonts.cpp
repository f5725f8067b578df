/*
 * Registers a fixed set of font files with Qt and hands out QFont objects for them. load() keeps
 * the family name each file was registered under, then checks that asking for that name really
 * yields that family, throwing std::runtime_error on failure. Qt needs its GUI application object
 * to exist before load() is called.
 */
#include "tools/artgen/art_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace {

QString loadFace(const QString& path, const QString& wantedFamily) {
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        throw std::runtime_error("cannot load font file " + path.toStdString());
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        throw std::runtime_error("font file without a family: " + path.toStdString());
    }
    // A face with a weight of its own (Lato Black) is registered under its
    // base family; ask for the one we want when it is there.
    for (const QString& f : families) {
        if (f.compare(wantedFamily, Qt::CaseInsensitive) == 0) {
            return f;
        }
    }
    // Not an error: callers keep the returned name, not the wanted one.
    return families.first();
}

} // namespace

ArtFonts ArtFonts::load() {
    const QString base = QStringLiteral("/usr/share/fonts/truetype/");
    ArtFonts f;
    f.sans = loadFace(base + "liberation2/LiberationSans-Bold.ttf", "Liberation Sans");
    // The returned name is dropped because it is loaded only to add the regular weight to the
    // family.
    loadFace(base + "liberation2/LiberationSans-Regular.ttf", "Liberation Sans");
    f.serif = loadFace(base + "liberation2/LiberationSerif-Bold.ttf", "Liberation Serif");
    // If this comes back as plain "Lato", `heavy` and `bold` hold the same family and only the
    // weight passed to font() tells them apart.
    f.heavy = loadFace(base + "lato/Lato-Black.ttf", "Lato Black");
    f.bold = loadFace(base + "lato/Lato-Bold.ttf", "Lato");
    f.rounded = loadFace(base + "comfortaa/Comfortaa-Bold.ttf", "Comfortaa");
    f.segment = loadFace(base + "dseg/DSEG7Classic-Bold.ttf", "DSEG7 Classic");
    // Make sure each face resolves to itself and not to a fallback.
    for (const auto& [family, weight] :
         {std::pair{f.sans, int(QFont::Bold)}, std::pair{f.serif, int(QFont::Bold)},
          std::pair{f.heavy, int(QFont::Black)}, std::pair{f.bold, int(QFont::Bold)},
          std::pair{f.rounded, int(QFont::Bold)}, std::pair{f.segment, int(QFont::Bold)}}) {
        // QFontInfo describes the font Qt actually matched, whereas QFont would just repeat the
        // requested name.
        const QFontInfo info(f.font(family, 20, weight));
        if (info.family() != family) {
            throw std::runtime_error("font " + family.toStdString() + " resolved to " +
                                     info.family().toStdString());
        }
    }
    return f;
}

QFont ArtFonts::font(const QString& family, qreal pixelSize, int weight) const {
    QFont font(family);
    // Pixel sizes are whole numbers in Qt, so 12.5 becomes 13; the size must round to at least 1.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
