/*
 * Builds the temporary folder, settings file and pictures a session test runs on, and reads meters
 * back from painted images as text. Each glyph has one flat colour outside its corner, so a single
 * pixel tells which one was painted; drawing and reading share the colour functions and must agree
 * on the glyph widths. The constructor of SessionPlace lays out the folders and the scheme, then
 * makeSession writes the settings and starts a session on them. The session works with this
 * place's files, pause and sound, so the place must outlive it.
 */
#include "tests/session/session_fixture.h"

#include "session/cells.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace vexley::test {

QRgb digitColour(int digit) {
    return qRgb(20 + 20 * digit, 60, 90);
}

QRgb separatorColour() {
    return qRgb(250, 250, 0);
}

QRgb releasedColour(int image) {
    return qRgb(10 * image + 5, 200, 30);
}

QRgb pressedColour(int image) {
    return qRgb(10 * image + 5, 30, 200);
}

QImage makeDigitBitmap() {
    QImage image(266, 41, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int glyph = 0; glyph <= 10; ++glyph) {
        const int left = 25 * glyph;
        // Ten digits of 25 columns and a separator of 11 end at x = 261; the last five columns
        // stay black.
        const int width = glyph < 10 ? 25 : 11;
        const QRgb colour = glyph < 10 ? digitColour(glyph) : separatorColour();
        for (int y = 0; y < 41; ++y) {
            for (int x = left; x < left + width; ++x) {
                const bool corner = x < left + 5 && y < 5;
                image.setPixel(x, y, corner ? qRgb(0, 0, 0) : colour);
            }
        }
    }
    return image;
}

QImage makeButtonBitmap() {
    QImage image(219, 565, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int n = 0; n < 19; ++n) {
        // Image 18 ends at row 18 * 28 + 27 = 531, so the rows below it stay white, as does column
        // 107 between the two halves.
        for (int y = 28 * n; y < 28 * n + 28 && y < 565; ++y) {
            for (int x = 0; x < 107; ++x) {
                image.setPixel(x, y, releasedColour(n));
                image.setPixel(x + 108, y, pressedColour(n));
            }
        }
    }
    return image;
}

namespace {

char glyphOf(QRgb pixel, QRgb background) {
    if (pixel == background) {
        return ' ';
    }
    if (pixel == separatorColour()) {
        return ',';
    }
    for (int d = 0; d < 10; ++d) {
        if (pixel == digitColour(d)) {
            return static_cast<char>('0' + d);
        }
    }
    return '?';
}

} // namespace

std::string readCreditMeter(const QImage& image, QRgb background) {
    constexpr int slotLeft[] = {0, 25, 50, 75, 86, 111, 136};
    constexpr int slotWidth[] = {25, 25, 25, 11, 25, 25, 25};
    std::string shown;
    for (int k = 0; k < 7; ++k) {
        // The sample is at left + 14 in a digit and left + 7 in the separator, on row 20, clear of
        // the black corner.
        shown += glyphOf(image.pixel(slotLeft[k] + slotWidth[k] / 2 + 2, 20), background);
    }
    return shown;
}

std::string readWinMeter(const QImage& image, QRgb background) {
    std::string shown;
    int x = 0;
    while (x + 7 < image.width()) {
        // Seven columns in is past the corner of a digit and still inside the 11 columns of a
        // separator, so one offset serves before the glyph is known.
        const char glyph = glyphOf(image.pixel(x + 7, 20), background);
        if (glyph == ' ') {
            break;
        }
        shown += glyph;
        x += glyph == ',' ? 11 : 25;
    }
    return shown;
}

SessionPlace::SessionPlace() {
    const QString scheme = path(QStringLiteral("Schemes/") + kTestScheme);
    QDir().mkpath(scheme);
    QDir().mkpath(path(QStringLiteral("config/Vexley")));
    QFile ini(scheme + QStringLiteral("/Scheme.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Menu_Data]\n");
    ini.close();
    // BMP keeps these pixels exactly, which the readers need because they compare whole colours.
    makeDigitBitmap().save(scheme + QStringLiteral("/digitals.bmp"), "BMP");
    makeButtonBitmap().save(scheme + QStringLiteral("/CorvishBtns.bmp"), "BMP");
}

QString SessionPlace::path(const QString& relative) const {
    return dir_.filePath(relative);
}

vexley::SessionFiles SessionPlace::files() const {
    return vexley::SessionFiles{path(QStringLiteral("config/Vexley/Vexley.ini")).toStdString(),
                                path(QStringLiteral("Schemes"))};
}

void SessionPlace::writeSettings(const QStringList& menuLines) const {
    QFile file(QString::fromStdString(files().settingsFile.string()));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The stream is destroyed before the file and flushes into it while it is still open.
    QTextStream out(&file);
    out << "[Menu]\n";
    for (const QString& line : menuLines) {
        out << line << '\n';
    }
}

QString SessionPlace::settingsText() const {
    QFile file(QString::fromStdString(files().settingsFile.string()));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QStringList SessionPlace::settingsKeys() const {
    QStringList keys;
    for (const QString& line : settingsText().split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Section lines have no equals sign and drop out. Sections are not told apart, so keys
        // from any of them are listed.
        if (equals > 0) {
            keys << line.left(equals).trimmed();
        }
    }
    return keys;
}

std::unique_ptr<TCorvishSession> SessionPlace::makeSession(QStringList menuLines,
                                                           SessionDialogs dialogs) {
    const bool namesScheme =
        std::any_of(menuLines.cbegin(), menuLines.cend(), [](const QString& l) {
            return l.startsWith(QStringLiteral("SchemeName="), Qt::CaseInsensitive);
        });
    if (!namesScheme) {
        menuLines << QStringLiteral("SchemeName=") + kTestScheme;
    }
    writeSettings(menuLines);
    return std::make_unique<TCorvishSession>(files(), pause, sound, std::move(dialogs));
}

} // namespace vexley::test
