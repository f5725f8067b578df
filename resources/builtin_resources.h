#pragma once

#include <QString>
#include <QStringView>

namespace builtin_detail {
inline QString joinPath(QStringView folder, QStringView name, QStringView suffix) {
    QString path;
    path.reserve(folder.size() + name.size() + suffix.size());
    path.append(folder).append(name).append(suffix);
    return path;
}
} // namespace builtin_detail

// Paths of the pictures and sounds built into the program.
//
// Pictures are stored under their resource names ("PokerGraphics",
// "DigitalNumbers", ...), sounds under theirs ("Snd5", "Base01", ...).

// ":/bitmaps/<name>.bmp", e.g. builtinBitmapPath(u"PokerGraphics").
inline QString builtinBitmapPath(QStringView name) {
    return builtin_detail::joinPath(u":/bitmaps/", name, u".bmp");
}

// ":/sounds/<name>.wav", e.g. builtinSoundPath(u"Snd12").
inline QString builtinSoundPath(QStringView name) {
    return builtin_detail::joinPath(u":/sounds/", name, u".wav");
}

// ":/icons/<name>.png": "vexley" (program icon) and the button glyphs "ok",
// "cancel" and "continue".
inline QString builtinIconPath(QStringView name) {
    return builtin_detail::joinPath(u":/icons/", name, u".png");
}

// Makes sure the built-in resources are registered. The library is static, so
// a program that uses none of its other symbols would otherwise drop them;
// call this once at start-up (calling it again does no harm).
void ensureBuiltinResources();
