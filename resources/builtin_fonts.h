#pragma once

// The screens name the faces of their design ("Arial", "Arial Black",
// "Arial Rounded MT Bold", "MS Sans Serif"), a fixed-pitch "Terminal" for the
// strategy table and a seven-segment "Readout" face for the insert-credits
// total. This maps each of them onto a free font the game installs with it
// (Liberation Sans, Lato Black, Comfortaa, Liberation Mono, DSEG7 Classic),
// so text looks the same on every machine.

#include <QFont>

// Call once after the application object exists and before the first
// window is built.
void installFontSubstitutions();

enum class GameFace {
    Arial,
    ArialBlack,
    ArialRounded,
    MsSansSerif,
    Terminal, // fixed pitch
    Readout,  // seven segments
};

// A face of the design at a size in pixels, as every screen asks for it.
QFont gameFont(GameFace face, int pixelSize, bool bold = false);
