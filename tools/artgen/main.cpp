// Draws every built-in picture and sound of the game and writes them under a
// resources folder: bitmaps/<Name>.bmp (24-bit), sounds/<Name>.wav (16-bit PCM,
// 44.1 kHz mono) and icons/<name>.png. With --contact-sheet it also writes one
// review picture showing every bitmap at twice its size.

#include "tools/artgen/art_pictures.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/sound_synth.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace {

// Exit code 2 marks a wrong command line; failures while working end with 1.
int usage() {
    std::fprintf(stderr, "usage: vexley-artgen [RESOURCES_DIR] [--contact-sheet FILE.png]\n");
    return 2;
}

// Stops at the first failure, names the path on stderr and returns false. Files written before
// that stay on disk.
bool writeAll(const QString& root, const std::vector<Picture>& bitmaps, const ArtFonts& fonts) {
    const QDir dir(root);
    for (const char* sub : {"bitmaps", "sounds", "icons"}) {
        // The folders must exist before anything is saved, since saving does not create them.
        // mkpath also makes missing parents and succeeds when the folder is already there.
        if (!dir.mkpath(QString::fromLatin1(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(root), sub);
            return false;
        }
    }
    for (const Picture& pic : bitmaps) {
        const QString path = dir.filePath("bitmaps/" + pic.name + ".bmp");
        // 24 bits per pixel: the format a scheme author's paint program writes.
        if (!pic.image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    for (const Picture& pic : makeAllIcons(fonts)) {
        const QString path = dir.filePath("icons/" + pic.name + ".png");
        // Saved without the conversion to 24 bits used for the bitmaps, which would lose the
        // icons' transparency.
        if (!pic.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    for (const Sound& snd : makeAllSounds()) {
        const QString path = dir.filePath("sounds/" + snd.name + ".wav");
        if (!writeWav(path, snd.samples)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Lets the tool run without a display. It must come before QGuiApplication is constructed,
    // because the platform plugin is chosen there; a value the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString root;
    QString sheetPath;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--contact-sheet") {
            if (i + 1 >= args.size()) {
                return usage();
            }
            // Takes the next word as the file name, whatever it looks like, and steps over it. If
            // the option is repeated the last name wins.
            sheetPath = args[++i];
        } else if (args[i].startsWith("-") || !root.isEmpty()) {
            return usage();
        } else {
            root = args[i];
        }
    }
    // Either output is enough: a sheet path alone draws the pictures but writes no resources.
    if (root.isEmpty() && sheetPath.isEmpty()) {
        return usage();
    }
    try {
        // Inside the try block, so a standard exception from here on is reported and ends with
        // exit code 1.
        const ArtFonts fonts = ArtFonts::load();
        // Drawn once and used for both the resource files and the contact sheet.
        const std::vector<Picture> bitmaps = makeAllBitmaps(fonts);
        if (!root.isEmpty() && !writeAll(root, bitmaps, fonts)) {
            return 1;
        }
        if (!sheetPath.isEmpty() && !makeContactSheet(bitmaps, fonts).save(sheetPath, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetPath));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexley-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
