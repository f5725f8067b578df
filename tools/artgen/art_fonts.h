#pragma once

#include <QFont>
#include <QString>

// The font faces the pictures are drawn with. They are loaded from the font
// files the install script brings, so every machine draws the same pixels.
struct ArtFonts {
    QString sans;    // Liberation Sans (the stand-in for Arial)
    QString heavy;   // Lato Black (the stand-in for Arial Black)
    QString bold;    // Lato Bold
    QString rounded; // Comfortaa Bold (the stand-in for Arial Rounded MT Bold)
    QString serif;   // Liberation Serif
    QString segment; // DSEG7 Classic Bold

    // Loads every face; throws std::runtime_error naming the first one missing.
    static ArtFonts load();

    QFont font(const QString& family, qreal pixelSize, int weight = QFont::Normal) const;
};
