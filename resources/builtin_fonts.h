#pragma once

// The screens name the faces of their design ("Arial", "Arial Black",
// "Arial Rounded MT Bold", "MS Sans Serif") and a seven-segment "Readout" face
// for the insert-credits total. This maps each of them onto a free font the
// game installs with it (Liberation Sans, Lato Black, Comfortaa, DSEG7 Classic),
// so text looks the same on every machine. Call once after the application
// object exists and before the first window is built.
void installFontSubstitutions();
