/*
 * Ties each face of the screens to a family name and two installed fonts, in one table that both
 * functions read. installFontSubstitutions hands the pairs to Qt, and gameFont then asks for the
 * design's family name and leaves it to Qt to find the substitute.
 */
#include "resources/builtin_fonts.h"

#include <QStringList>

namespace {

struct FaceEntry {
    GameFace face;
    const char* family;         // the name the screens' design uses
    const char* substitutes[2]; // the fonts installed with the game
};

// The one map from the design's faces to the installed fonts.
constexpr FaceEntry kFaces[] = {
    {GameFace::Arial, "Arial", {"Liberation Sans", "Arimo"}},
    {GameFace::MsSansSerif, "MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {GameFace::ArialBlack, "Arial Black", {"Lato Black", "Lato"}},
    {GameFace::ArialRounded, "Arial Rounded MT Bold", {"Comfortaa", "Lato"}},
    {GameFace::Terminal, "Terminal", {"Liberation Mono", "DejaVu Sans Mono"}},
    {GameFace::Readout, "Readout", {"DSEG7 Classic", "DSEG7 Modern"}},
};

const FaceEntry& entryOf(GameFace face) {
    for (const FaceEntry& entry : kFaces) {
        if (entry.face == face) {
            return entry;
        }
    }
    // A face with no entry in the table gets the first one, Arial.
    return kFaces[0];
}

} // namespace

void installFontSubstitutions() {
    for (const FaceEntry& entry : kFaces) {
        QFont::insertSubstitutions(
            QLatin1String(entry.family),
            {QLatin1String(entry.substitutes[0]), QLatin1String(entry.substitutes[1])});
    }
}

QFont gameFont(GameFace face, int pixelSize, bool bold) {
    QFont font(QLatin1String(entryOf(face).family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (face == GameFace::Terminal) {
        // Hints that steer Qt to another fixed-pitch font if neither substitute is found, so that
        // columns still line up.
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}
