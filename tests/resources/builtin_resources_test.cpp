// The built-in pictures and sounds: each one is in the program, loads, has the
// size and cell layout the screens copy from, and each sound is a PCM WAV that
// ends in silence.

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Checks the built-in pictures by sampling pixels at the coordinates of their cells, and the
// sounds by reading their bytes. Most picture tests load one sheet through bitmap() and sort its
// pixels with the small colour helpers, so a sheet may be redrawn freely as long as its cells,
// gaps and colours stay where they are. Two parameterised suites run the same format check over
// each listed bitmap and sound. The main function has to create the application object and set up
// the resources before the tests start.
QImage bitmap(const char* name) {
    return QImage(builtinBitmapPath(QString::fromLatin1(name)));
}

// Ranges from 0 to 765, the sum of three channels; the limits below and in the tests are on that
// scale.
int brightness(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}
// Allows a little noise, on average under 10 a channel, whereas isWhite() accepts nothing but pure
// white.
bool isBlack(QRgb c) {
    return brightness(c) < 30;
}
bool isWhite(QRgb c) {
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}
bool isRed(QRgb c) {
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}
// Red and ink exclude each other: isRed() needs a red channel above 150, which alone already takes
// the sum past this limit.
bool isInk(QRgb c) {
    return brightness(c) < 150;
}

struct BitmapCase {
    const char* name;
    int width;
    int height;
};

class BuiltinBitmap : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BuiltinBitmap, LoadsAs24BitBmpOfItsSize) {
    const BitmapCase c = GetParam();
    QFile file(builtinBitmapPath(QString::fromLatin1(c.name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    // Reads the raw header because a loaded QImage may have been converted. The file header takes
    // 14 bytes and the bit depth sits 14 bytes into the next one, so it is at offset 28, and 30
    // bytes are enough to reach it.
    const QByteArray head = file.read(30);
    ASSERT_EQ(head.size(), 30);
    EXPECT_EQ(head.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<unsigned char>(head[28]), 24) << "bits per pixel";
    const QImage img = bitmap(c.name);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), c.width);
    EXPECT_EQ(img.height(), c.height);
}

// The name of the bitmap becomes part of the test name, so entries must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, BuiltinBitmap,
    ::testing::Values(BitmapCase{"DigitalNumbers", 266, 41}, BitmapCase{"CorvishBtns", 219, 565},
                      BitmapCase{"Credits1", 201, 39}, BitmapCase{"InfoArea", 793, 150},
                      BitmapCase{"GameTyps", 288, 343}, BitmapCase{"Value", 89, 195},
                      BitmapCase{"SuiteName", 204, 41}, BitmapCase{"Picker1", 217, 157},
                      BitmapCase{"Win1", 76, 40}, BitmapCase{"PokerGraphics", 518, 349},
                      BitmapCase{"Pays", 77, 37}, BitmapCase{"Border", 113, 52},
                      BitmapCase{"Ovals", 60, 20}, BitmapCase{"BillsIn", 161, 112},
                      BitmapCase{"AboutEmblem", 34, 35}, BitmapCase{"MenuHelpEmblem", 56, 56},
                      BitmapCase{"GameHelpEmblem", 56, 56}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltinIcons, LoadWithTransparency) {
    struct IconCase {
        const char* name;
        int side; // 0: any square
    };
    for (const IconCase icon :
         {IconCase{"vexley-16", 16}, IconCase{"vexley-32", 32}, IconCase{"vexley-48", 48},
          IconCase{"vexley-64", 64}, IconCase{"ok", 0}, IconCase{"cancel", 0},
          IconCase{"continue", 0}}) {
        SCOPED_TRACE(icon.name);
        const QImage img(builtinIconPath(QString::fromLatin1(icon.name)));
        ASSERT_FALSE(img.isNull());
        // Looks at the image format only: a picture whose pixels are all opaque would pass as long
        // as it has an alpha channel.
        EXPECT_TRUE(img.hasAlphaChannel());
        EXPECT_EQ(img.width(), img.height());
        if (icon.side != 0) {
            EXPECT_EQ(img.width(), icon.side); // the size the window icon names
        }
    }
}

TEST(PokerGraphics, CardMaskIsBlackInsideAndWhiteAtTheCorners) {
    const QImage g = bitmap("PokerGraphics");
    // The mask cell starts at (409, 128) and is 95 by 136 pixels, so offsets run to 94 and 135.
    // The middles of its edges are black and its corners white, which is the outline of a card
    // with rounded corners.
    const int left = 409;
    const int top = 128;
    EXPECT_TRUE(isBlack(g.pixel(left + 47, top + 68)));
    EXPECT_TRUE(isBlack(g.pixel(left + 47, top)));
    EXPECT_TRUE(isBlack(g.pixel(left, top + 68)));
    EXPECT_TRUE(isBlack(g.pixel(left + 94, top + 135 - 68)));
    for (const auto& [x, y] : {std::pair{0, 0}, {94, 0}, {0, 135}, {94, 135}}) {
        // Packs both offsets into one number for the failure message: the corner (94, 135) shows
        // as 94135.
        SCOPED_TRACE(x * 1000 + y);
        EXPECT_TRUE(isWhite(g.pixel(left + x, top + y)));
    }
}

TEST(PokerGraphics, FaceAndBacksSitInTheirCells) {
    const QImage g = bitmap("PokerGraphics");
    // Taken from the middle of the blank card, and used as the reference for plain face colour
    // here and in the rank test.
    const QRgb face = g.pixel(47, 69);
    EXPECT_GT(brightness(face), 700) << "the blank face is light";
    EXPECT_EQ(g.pixel(20, 100), face) << "and plain where the pictures go";
    EXPECT_LT(brightness(g.pixel(98 + 47, 1 + 68)), 500) << "plain back";
    EXPECT_LT(brightness(g.pixel(196 + 20, 1 + 68)), 500) << "back with picture";
    EXPECT_NE(g.pixel(98 + 47, 1 + 68), g.pixel(196 + 20, 1 + 68)) << "the two backs differ";
    // Row 0 above the cards and the gaps between them are sheet background.
    for (int x : {47, 145, 243}) {
        EXPECT_TRUE(isBlack(g.pixel(x, 0))) << x;
    }
    EXPECT_TRUE(isBlack(g.pixel(96, 69)));
    EXPECT_TRUE(isBlack(g.pixel(194, 69)));
}

TEST(PokerGraphics, CourtPicturesFillTheirCellsAndDiffer) {
    const QImage g = bitmap("PokerGraphics");
    // Cells are 59 pixels wide and start 66 apart, so the columns just before and just after each
    // one must still be background.
    const int xs[4] = {6, 72, 138, 204};
    QImage previous;
    for (int x : xs) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(isBlack(g.pixel(x - 1, 147 + 37))) << "left of the cell";
        EXPECT_TRUE(isBlack(g.pixel(x + 59, 147 + 37))) << "right of the cell";
        EXPECT_FALSE(isBlack(g.pixel(x, 147 + 37)));
        EXPECT_FALSE(isBlack(g.pixel(x + 58, 147 + 37)));
        const QImage cell = g.copy(x, 147, 59, 74);
        // The first pass compares with a null image and always succeeds; after that each picture
        // is compared with its left neighbour.
        EXPECT_NE(cell, previous);
        previous = cell;
    }
}

TEST(PokerGraphics, RankGlyphsAreRedOrBlackOnTheFaceColour) {
    const QImage g = bitmap("PokerGraphics");
    const QRgb face = g.pixel(47, 69);
    for (int rank = 0; rank < 13; ++rank) {
        SCOPED_TRACE(rank);
        // Rank cells are 37 by 30 pixels and start every 39, with the black glyphs at row 284 and
        // the red ones at row 316. The last, rank 12, starts at 471 and ends at 507, inside the
        // 518-pixel sheet.
        const int left = rank * 39 + 3;
        int red = 0;
        int ink = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 37; ++x) {
                red += isRed(g.pixel(left + x, 316 + y)) ? 1 : 0;
                const QRgb b = g.pixel(left + x, 284 + y);
                ink += (isInk(b) && !isRed(b)) ? 1 : 0;
            }
        }
        // More than 40 of the 1110 pixels in a cell must carry the colour, enough to catch an
        // empty cell or one in the wrong colour without fixing the shape of the glyph.
        EXPECT_GT(red, 40);
        EXPECT_GT(ink, 40);
        EXPECT_EQ(g.pixel(left, 284), face);
        EXPECT_EQ(g.pixel(left + 36, 316 + 29), face);
        EXPECT_TRUE(isBlack(g.pixel(left - 1, 300))) << "gap before the cell";
    }
}

TEST(PokerGraphics, SuitSymbolsCentreInTheirCells) {
    const QImage g = bitmap("PokerGraphics");
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suit);
        // Small symbols start at column 223 every 38 pixels and large ones at column 3 every 54,
        // all from row 227. The added 17 and 26 lead to the middle of the symbol.
        const QRgb small = g.pixel(223 + 38 * suit + 17, 227 + 17);
        const QRgb large = g.pixel(3 + 54 * suit + 26, 227 + 26);
        // The order of the suits matters to this test: the first two are red, the last two black.
        if (suit < 2) {
            EXPECT_TRUE(isRed(small));
            EXPECT_TRUE(isRed(large));
        } else {
            EXPECT_TRUE(isInk(small) && !isRed(small));
            EXPECT_TRUE(isInk(large) && !isRed(large));
        }
        EXPECT_GT(brightness(g.pixel(223 + 38 * suit, 227)), 700) << "small cell corner";
        EXPECT_GT(brightness(g.pixel(3 + 54 * suit, 227)), 700) << "large cell corner";
    }
}

TEST(Ovals, SilverGoldAndMask) {
    const QImage o = bitmap("Ovals");
    // The sheet is three cells of 20 by 20 pixels, so the middles are at columns 10, 30 and 50:
    // silver, gold and the mask.
    const QRgb silver = o.pixel(10, 10);
    const QRgb gold = o.pixel(30, 10);
    EXPECT_LT(std::abs(qRed(silver) - qBlue(silver)), 30);
    EXPECT_GT(brightness(silver), 400);
    EXPECT_GT(qRed(gold) - qBlue(gold), 100);
    EXPECT_TRUE(isBlack(o.pixel(0, 0)));
    EXPECT_TRUE(isBlack(o.pixel(20, 19)));
    // The mask is the reverse of the two pictures at its edges: black where the oval is and white
    // in the corners, while the pictures have black corners.
    EXPECT_TRUE(isBlack(o.pixel(50, 10)));
    EXPECT_TRUE(isWhite(o.pixel(40, 0)));
    EXPECT_TRUE(isWhite(o.pixel(59, 19)));
}

TEST(DigitalNumbers, SevenSegmentDigitsEvery25Pixels) {
    const QImage d = bitmap("DigitalNumbers");
    // Centre of each segment a..g inside a 25-pixel cell.
    const int sx[7] = {13, 20, 19, 11, 4, 5, 12};
    const int sy[7] = {4, 12, 28, 36, 28, 12, 20};
    // Each string names the segments that must be lit. Digit 1 is "bc", so at cell 25 the points
    // (45, 12) and (45, 28) must be red and the other five must not.
    const char* const lit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                 "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    for (int digit = 0; digit < 10; ++digit) {
        for (int s = 0; s < 7; ++s) {
            SCOPED_TRACE(std::to_string(digit) + " segment " + char('a' + s));
            const bool on = std::string(lit[digit]).find(char('a' + s)) != std::string::npos;
            const QRgb px = d.pixel(25 * digit + sx[s], sy[s]);
            // Compares in both directions, so a segment lit by mistake fails just like a missing
            // one.
            EXPECT_EQ(qRed(px) > 150, on);
        }
    }
    int separator = 0;
    for (int y = 0; y < 41; ++y) {
        // The separator takes columns 250 to 260, after the ten digits; only the number of lit
        // pixels is checked, not its shape. The last five columns of the 266 must stay black.
        for (int x = 250; x < 261; ++x) {
            separator += qRed(d.pixel(x, y)) > 150 ? 1 : 0;
        }
        for (int x = 261; x < 266; ++x) {
            EXPECT_TRUE(isBlack(d.pixel(x, y)));
        }
    }
    EXPECT_GT(separator, 5);
    EXPECT_TRUE(isBlack(d.pixel(0, 0))) << "black background";
}

TEST(CorvishBtns, PressedImagesSit108PixelsRightOfReleased) {
    const QImage b = bitmap("CorvishBtns");
    for (int n = 0; n < 19; ++n) {
        SCOPED_TRACE(n);
        const int y = 28 * n + 14;
        const QRgb released = b.pixel(53, 28 * n + 7);
        const QRgb pressed = b.pixel(108 + 53, 28 * n + 7);
        EXPECT_TRUE(isBlack(b.pixel(107, y))) << "column between the two images";
        // Rows 11 and 12 hold no button but still take up their height, so the rows after them
        // keep their place: row 13 starts at 364.
        if (n == 11 || n == 12) {
            EXPECT_TRUE(isBlack(released));
            EXPECT_TRUE(isBlack(pressed));
            continue;
        }
        EXPECT_FALSE(isBlack(b.pixel(3, y)));
        EXPECT_FALSE(isBlack(b.pixel(108 + 3, y)));
        EXPECT_GT(brightness(released), brightness(pressed)) << "a pressed button is darker";
    }
    // The 19 rows end at 532, and the remaining rows down to 564 are unused background.
    for (int y = 28 * 19; y < 565; ++y) {
        EXPECT_TRUE(isBlack(b.pixel(53, y)));
    }
}

TEST(GameTyps, NineLogosInTheirCells) {
    const QImage g = bitmap("GameTyps");
    QImage cells[9];
    for (int id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        // Logos 0 to 4 fill the left column and 5 to 8 the right one. Logo 7 is the third on the
        // right, so its cell starts at (143, 137).
        const int left = id < 5 ? 1 : 143;
        const int top = id < 5 ? 1 + 68 * id : 1 + 68 * (id - 5);
        cells[id] = g.copy(left, top, 141, 68);
        EXPECT_FALSE(isBlack(g.pixel(left + 70, top + 2)));
        EXPECT_FALSE(isBlack(g.pixel(left + 2, top + 34)));
        EXPECT_FALSE(isBlack(g.pixel(left + 138, top + 34)));
        EXPECT_TRUE(isBlack(g.pixel(left - 1, top + 34)));
        EXPECT_TRUE(isBlack(g.pixel(left + 141, top + 34)));
        // Compares with each earlier cell, which covers all 36 pairs; a logo copied twice is found
        // wherever it sits.
        for (int other = 0; other < id; ++other) {
            EXPECT_NE(cells[id], cells[other]) << other;
        }
    }
}

TEST(Value, ThreePicturesAtTheirRows) {
    // The pictures are 54 rows high so that the last one, at row 141, ends
    // inside the 195-row bitmap; the rows between them are black.
    const QImage v = bitmap("Value");
    // The rows are not evenly spaced, 68 and then 73 apart, so a position cannot be worked out
    // from the index.
    for (int top : {0, 68, 141}) {
        SCOPED_TRACE(top);
        EXPECT_FALSE(isBlack(v.pixel(44, top + 1)));
        EXPECT_FALSE(isBlack(v.pixel(44, top + 52)));
    }
    for (int y : {55, 67, 123, 140}) {
        EXPECT_TRUE(isBlack(v.pixel(44, y))) << y;
    }
}

TEST(Picker1, LeavesTheLogoCellOpen) {
    const QImage p = bitmap("Picker1");
    // The opening runs from 38 to 178 and from 48 to 115, which is 141 by 68 pixels, exactly one
    // logo cell of GameTyps.
    for (const auto& [x, y] : {std::pair{38, 48}, {178, 48}, {38, 115}, {178, 115}, {108, 82}}) {
        EXPECT_TRUE(isBlack(p.pixel(x, y))) << x << "," << y;
    }
    EXPECT_FALSE(isBlack(p.pixel(108, 48 - 6)));
    EXPECT_FALSE(isBlack(p.pixel(108, 116 + 5)));
}

TEST(FontSubstitutions, DesignFacesResolveToInstalledFonts) {
    installFontSubstitutions();
    struct Case {
        const char* asked;
        const char* expected;
    };
    for (const Case c : {Case{"Arial", "Liberation Sans"}, Case{"Arial Black", "Lato"},
                         Case{"Arial Rounded MT Bold", "Comfortaa"},
                         Case{"Readout", "DSEG7 Classic"}, Case{"Terminal", "Liberation Mono"}}) {
        SCOPED_TRACE(c.asked);
        QFont font(QString::fromLatin1(c.asked));
        font.setPixelSize(16);
        // QFontInfo reports the font that was really found, while QFont would only repeat the name
        // asked for.
        EXPECT_TRUE(QFontInfo(font).family().startsWith(QString::fromLatin1(c.expected)))
            << QFontInfo(font).family().toStdString();
    }
}

TEST(FontSubstitutions, TerminalIsFixedPitch) {
    installFontSubstitutions();
    const QFontMetrics metrics(gameFont(GameFace::Terminal, 12));
    // The letters i and W differ most in width, so equal lengths show that every character takes
    // the same space.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")),
              metrics.horizontalAdvance(QStringLiteral("WWWW")));
}

// ---- Sounds ----------------------------------------------------------------

std::uint32_t le(const QByteArray& b, int at, int bytes) {
    std::uint32_t v = 0;
    // Goes from the last byte to the first, as the least significant byte is stored first: 44 AC
    // 00 00 in hex gives 0xAC44, which is 44100. The cast keeps bytes above 127 from being
    // extended with sign bits.
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    }
    return v;
}

class BuiltinSound : public ::testing::TestWithParam<const char*> {};

TEST_P(BuiltinSound, IsShortPcmWavEndingInSilence) {
    QFile file(builtinSoundPath(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray w = file.readAll();
    ASSERT_GE(w.size(), 44);
    EXPECT_EQ(w.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size does not count the first eight bytes, the tag and the size itself.
    EXPECT_EQ(le(w, 4, 4), static_cast<std::uint32_t>(w.size() - 8));
    EXPECT_EQ(w.mid(8, 4), QByteArray("WAVE"));
    EXPECT_EQ(w.mid(12, 4), QByteArray("fmt "));
    EXPECT_EQ(le(w, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(w, 22, 2), 1u) << "mono";
    EXPECT_EQ(le(w, 24, 4), 44100u);
    EXPECT_EQ(le(w, 34, 2), 16u);
    // The data chunk must follow directly at offset 36, with no other chunk before it, because the
    // samples are read from the fixed offset 44.
    ASSERT_EQ(w.mid(36, 4), QByteArray("data"));
    const std::uint32_t bytes = le(w, 40, 4);
    ASSERT_EQ(bytes + 44, static_cast<std::uint32_t>(w.size()));
    const int count = static_cast<int>(bytes / 2);
    // The cast restores the sign of a 16-bit sample: 0xFFFF becomes -1 instead of 65535.
    auto sample = [&w](int i) { return static_cast<std::int16_t>(le(w, 44 + 2 * i, 2)); };

    EXPECT_LT(count, 44100 * 3 / 2) << "sounds are short";
    const int tail = 44100 / 4; // 250 ms
    // Also guards the loop below, whose first index, count - tail, would otherwise be negative.
    ASSERT_GT(count, tail);
    for (int i = count - tail; i < count; ++i) {
        ASSERT_EQ(sample(i), 0) << "sample " << i << " of the silent tail";
    }
    int peak = 0;
    for (int i = 0; i < count - tail; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
    }
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32000) << "not clipped";
    // A first sample far from zero would be heard as a click.
    EXPECT_LT(std::abs(static_cast<int>(sample(0))), 100) << "fades in";
}

INSTANTIATE_TEST_SUITE_P(All, BuiltinSound,
                         ::testing::Values("Snd1", "Snd4", "Snd5", "Snd6", "Snd12", "Base01",
                                           "Base02", "Base03", "Base04", "Base05", "Base06",
                                           "Base07", "Base08", "Base09", "Base10", "Base11",
                                           "Base12", "Base13", "Base14", "Base15", "Base16",
                                           "Base17", "Base18"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

int main(int argc, char** argv) {
    // A variable that is set but empty counts as unset here and is replaced as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Comes before the tests run because they look up bitmaps, icons and sounds by resource path,
    // and the font tests need the application object made above.
    ensureBuiltinResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
