#pragma once

#include "tools/artgen/art_fonts.h"
#include "tools/artgen/draw_kit.h"

#include <vector>

// One review picture: every bitmap at twice its size with its name, and a row
// of cards composed from the card graphics the way the game screen does it.
QImage makeContactSheet(const std::vector<Picture>& pictures, const ArtFonts& fonts);
