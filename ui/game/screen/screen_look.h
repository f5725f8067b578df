#pragma once

// The look of a game screen from the scheme in use: the background and
// pays-panel colours, the caption colours, and the pictures (card graphics,
// CREDITS, WIN, Pays, the row frames and the two side skins). Under the
// built-in look the two colours come from the settings file's
// [Default_Scheme] section and the pictures are the built-in ones; a scheme
// folder's "Scheme.ini" [Game_Data] and its picture files take their place
// otherwise. The colours go back to the same place when the screen closes.

#include "engine/profile.h"
#include "settings/scheme_catalogue.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <optional>

namespace vexley {

struct ScreenLook {
    bool builtIn = true;
    QColor background;
    QColor paysPanel;
    QColor captionFace;   // HELD, BET, the game's name, "Game Over", the play mode
    QColor captionShadow; // their shadows
    QImage cardGraphics;
    QImage ovals;
    QImage credits;
    QImage win;
    QImage pays;
    QImage border;
    std::optional<QImage> skinLeft;
    std::optional<QImage> skinRight;
};

// Reads the current scheme's look. A scheme picture that cannot be read is
// replaced by the built-in one (a missing skin by none), and a message naming
// the file is added to `problems`, for the screen to show.
ScreenLook loadScreenLook(const SchemeCatalogue& schemes, const Profile& settings,
                          QStringList& problems);

// Writes the two colours where the look came from: the settings file under
// the built-in look, else the scheme's "Scheme.ini". Throws ProfileWriteError.
void saveScreenColours(const SchemeCatalogue& schemes, Profile& settings, const QColor& background,
                       const QColor& paysPanel);

} // namespace vexley
