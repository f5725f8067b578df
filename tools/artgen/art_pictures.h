#pragma once

#include "tools/artgen/art_fonts.h"
#include "tools/artgen/draw_kit.h"

#include <vector>

// Card graphics: faces, backs, mask, court pictures, rank glyphs and suits.
QImage makePokerGraphics(const ArtFonts& fonts);
// The silver and gold bet ovals and their mask.
QImage makeOvals(const ArtFonts& fonts);

// Seven-segment digits of the meters and the button images of the strips.
QImage makeDigitalNumbers();
QImage makeButtons(const ArtFonts& fonts);

// Menu screen pictures.
QImage makeGameLogos(const ArtFonts& fonts);
QImage makeCreditValues(const ArtFonts& fonts);
QImage makeSuiteName(const ArtFonts& fonts);
QImage makePicker();
QImage makeInfoArea(const ArtFonts& fonts);

// Signs shared by the menu and the game screen.
QImage makeCreditsSign(const ArtFonts& fonts);
QImage makeWinSign(const ArtFonts& fonts);
QImage makePaysSign(const ArtFonts& fonts);
QImage makeBorder();

// Dialog and help pictures, the button glyphs and the program icon.
QImage makeBillsIn(const ArtFonts& fonts);
QImage makeAboutEmblem();
QImage makeMenuHelpEmblem(const ArtFonts& fonts);
QImage makeGameHelpEmblem(const ArtFonts& fonts);
QImage makeProgramIcon(const ArtFonts& fonts, int size);
QImage makeGlyphOk();
QImage makeGlyphCancel();
QImage makeGlyphContinue();

// Every bitmap resource, in the order the contact sheet shows them.
std::vector<Picture> makeAllBitmaps(const ArtFonts& fonts);
// The small pictures with transparency, stored as PNG icons.
std::vector<Picture> makeAllIcons(const ArtFonts& fonts);
