/*
 * Checks scheme handling against files on disk: listing scheme folders, adopting a saved choice,
 * reading menu and game settings from Scheme.ini, and loading a scheme's pictures. The fixture
 * gives each test a temporary directory, the helpers fill it with folders, ini files and bitmaps,
 * and the code under test reads them back. A catalogue is built on the root path and scanned
 * before it is asked for names or a selection. Index 0 stands for the built-in look, whose folder
 * path is empty, and picture loading with an empty folder uses the built-in resources.
 */
#include "settings/profile_file.h"
#include "settings/scheme_bitmaps.h"
#include "settings/scheme_catalogue.h"
#include "settings/scheme_data.h"

#include "resources/builtin_resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace vexley {
namespace {

// Creates missing parent folders first, so writing one file is enough to bring a scheme folder
// into being. WriteOnly truncates an existing file, which lets loops reuse one path without
// leftovers from the previous case. The file closes, and so is flushed, when the function returns.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT needs a function returning void and leaves only this helper: the calling test is
    // marked as failed but carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes in memory through Qt's BMP writer. RGB32 has no palette, so the pixels start right after
// the 54 header bytes, and the tests on damaged pictures cut the data at that point.
QByteArray bmpBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

class SchemeFolderTest : public ::testing::Test {
  protected:
    // The folder does not exist until something is written below it; the missing-folder test
    // depends on that.
    QString root() const { return dir_.filePath(QStringLiteral("Schemes")); }
    // Even an empty ini creates the file, and it is the presence of Scheme.ini that makes a folder
    // count as a scheme. A second call with the same name replaces the contents.
    void addScheme(const QString& name, const QByteArray& ini = {}) {
        writeFile(QDir(root()).filePath(name + QStringLiteral("/Scheme.ini")), ini);
    }
    // Builds a new ProfileFile on each call, so a test that rewrites Scheme.ini does not depend on
    // an older object noticing the change.
    ProfileFile schemeIni(const QString& name) const {
        return ProfileFile::schemeFile(
            QDir(root()).filePath(name + QStringLiteral("/Scheme.ini")).toStdString());
    }

    // Removed with its contents when the fixture is destroyed; gtest makes a new fixture for each
    // test, so no scheme carries over into the next one.
    QTemporaryDir dir_;
};

// The built-in entry comes first whatever the folders are called. A real folder named "default"
// keeps its own place in the sorted part, so that name is expected twice, at index 0 and index 3.
TEST_F(SchemeFolderTest, ListsDefaultFirstThenSchemeFoldersSortedWithoutCase) {
    addScheme(QStringLiteral("zeta"));
    addScheme(QStringLiteral("Alpha"));
    addScheme(QStringLiteral("beta"));
    addScheme(QStringLiteral("default"));
    addScheme(QStringLiteral(".hidden"));
    // Three entries that must stay out of the list: a folder without an ini, a folder whose only
    // file merely starts with the ini's name, and a plain file next to the folders.
    QDir().mkpath(QDir(root()).filePath(QStringLiteral("NoIni")));
    writeFile(QDir(root()).filePath(QStringLiteral("Stray/scheme.ini.bak")), "x");
    writeFile(QDir(root()).filePath(QStringLiteral("loose.txt")), "x");

    SchemeCatalogue catalogue(root());
    catalogue.scan();
    EXPECT_EQ(catalogue.names(), (QStringList{"default", "Alpha", "beta", "default", "zeta"}));
}

TEST_F(SchemeFolderTest, MissingSchemesFolderListsOnlyTheBuiltInLook) {
    SchemeCatalogue catalogue(root());
    catalogue.scan();
    EXPECT_EQ(catalogue.names(), QStringList{"default"});
}

TEST_F(SchemeFolderTest, SavedNameOutsideTheListBecomesDefault) {
    addScheme(QStringLiteral("Neon"));
    addScheme(QStringLiteral("Wood"));
    struct Case {
        QString saved;
        int index;
        QString current;
    };
    // After the scan the list is default, Neon, Wood, so Wood is 2. "NEON" matches without regard
    // to case, and the current name then has the folder's spelling. "../Neon" would lead nowhere
    // useful as a list entry: only listed names count, so it ends at index 0 like any unknown
    // name.
    const std::vector<Case> cases = {
        {"Wood", 2, "Wood"},       {"NEON", 1, "Neon"},    {"Gone", 0, "default"},
        {"../Neon", 0, "default"}, {"/etc", 0, "default"}, {"", 0, "default"},
        {"DEFAULT", 0, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        // A new catalogue for each case, so a name that is not found cannot pass or fail because
        // of the previous selection.
        SchemeCatalogue catalogue(root());
        catalogue.scan();
        EXPECT_EQ(catalogue.adoptSavedName(c.saved), c.index);
        EXPECT_EQ(catalogue.currentName(), c.current);
        EXPECT_EQ(catalogue.isBuiltInLook(), c.current == "default");
    }
}

// select() returns true only when the selection really changes. The list has two entries, so 5 is
// out of range and is refused just like choosing the current index again.
TEST_F(SchemeFolderTest, SelectingTheCurrentSchemeChangesNothing) {
    addScheme(QStringLiteral("Neon"));
    SchemeCatalogue catalogue(root());
    catalogue.scan();
    catalogue.adoptSavedName(QStringLiteral("default"));
    EXPECT_FALSE(catalogue.select(0));
    EXPECT_FALSE(catalogue.select(5));
    EXPECT_TRUE(catalogue.select(1));
    EXPECT_EQ(catalogue.currentName(), "Neon");
    EXPECT_EQ(catalogue.currentFolderPath(), QDir(root()).filePath("Neon"));
    EXPECT_EQ(catalogue.currentSchemeIniPath(), QDir(root()).filePath("Neon/Scheme.ini"));
    EXPECT_FALSE(catalogue.select(1));
    EXPECT_TRUE(catalogue.select(0));
    // Going back to the built-in look must also clear both paths, or callers would go on using
    // Neon's files.
    EXPECT_TRUE(catalogue.currentFolderPath().isEmpty());
    EXPECT_TRUE(catalogue.currentSchemeIniPath().isEmpty());
}

TEST(AreaRectangleTest, ParsesFourLenientNumbers) {
    struct Case {
        const char* text;
        std::optional<AreaRect> expected;
    };
    // Empty fields are skipped, so ",,10,,20,100,30," still gives four numbers, and anything after
    // the fourth is ignored. Fewer than four give no rectangle. A field counts by its leading
    // number, so "5px" is 5 and "abc" is 0. Negative positions stay, while a negative width or
    // height becomes 0. Oversized values stop at kLargestAreaCoordinate.
    const std::vector<Case> cases = {
        {"10,20,100,30", AreaRect{10, 20, 100, 30}},
        {"10,20,100", std::nullopt},
        {"", std::nullopt},
        {",,10,,20,100,30,", AreaRect{10, 20, 100, 30}},
        {"1,2,3,4,5,6", AreaRect{1, 2, 3, 4}},
        {" 5px, -3 ,abc,+7", AreaRect{5, -3, 0, 7}},
        {",,,", std::nullopt},
        {"-10,-20,-100,-30", AreaRect{-10, -20, 0, 0}},
        {"99999999999,5,2147483647,-99999999999",
         AreaRect{kLargestAreaCoordinate, 5, kLargestAreaCoordinate, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseAreaRectangle(c.text), c.expected);
    }
}

TEST_F(SchemeFolderTest, MenuDataWebAreaNeedsActiveFlagRectangleAndAddress) {
    struct Case {
        const char* name;
        const char* ini;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"complete", "URLAreaActive=1\nURLAreaRectangle=10,20,100,30\nURLAreaAddress=http://x\n",
         true},
        {"inactive", "URLAreaActive=0\nURLAreaRectangle=10,20,100,30\nURLAreaAddress=http://x\n",
         false},
        {"three numbers", "URLAreaActive=1\nURLAreaRectangle=10,20,100\nURLAreaAddress=http://x\n",
         false},
        {"no address", "URLAreaActive=1\nURLAreaRectangle=10,20,100,30\n", false},
        {"no rectangle", "URLAreaActive=1\nURLAreaAddress=http://x\nURLAreaHintText=hi\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The section header and a hint are common to all cases, and the case's lines continue the
        // same section. The hint is therefore present in the file even when the area must be
        // disabled.
        addScheme(QStringLiteral("S"), QByteArray("[Menu_Data]\nURLAreaHintText=Visit\n") + c.ini);
        const WebArea area = readMenuSchemeData(schemeIni(QStringLiteral("S"))).webArea;
        EXPECT_EQ(area.enabled, c.enabled);
        if (c.enabled) {
            EXPECT_EQ(area.rect, (AreaRect{10, 20, 100, 30}));
            EXPECT_EQ(area.address, "http://x");
            EXPECT_EQ(area.hint, "Visit");
        } else {
            // A disabled area must not pass on its hint, although the ini contains one.
            EXPECT_TRUE(area.hint.empty());
        }
    }
}

// An empty ini yields the defaults, and the caption falls back to the name passed in. The second
// scheme shows the lenient reading: the section is found in lower case, "$FF" is hexadecimal (15 *
// 16 + 15 = 255), and spaces around the name are dropped.
TEST_F(SchemeFolderTest, EmptySchemeIniGivesTheBuiltInMenuLook) {
    addScheme(QStringLiteral("Plain"));
    const MenuSchemeData data = readMenuSchemeData(schemeIni(QStringLiteral("Plain")));
    EXPECT_TRUE(data.bannerText.empty());
    EXPECT_EQ(data.exitPanelColour, 128);
    EXPECT_EQ(data.exitButtonFontColour, 255);
    EXPECT_FALSE(data.gameTypeNamesVisible);
    EXPECT_TRUE(data.showCreditBorder);
    EXPECT_FALSE(data.gameTypeNameFontColour.has_value());
    EXPECT_FALSE(data.webArea.enabled);
    EXPECT_EQ(schemeCaption(schemeIni(QStringLiteral("Plain")), "Plain"), "Plain");

    addScheme(QStringLiteral("Named"),
              "[menu_data]\nName=  Neon Nights  \nExitPnlClr=$FF\nGameTypeNamesVisible=1\n");
    const MenuSchemeData named = readMenuSchemeData(schemeIni(QStringLiteral("Named")));
    EXPECT_EQ(named.exitPanelColour, 255);
    // No colour is given in the ini; switching the names on is what brings in this default. With
    // the names off, the field has no value.
    EXPECT_EQ(named.gameTypeNameFontColour, 65535);
    EXPECT_EQ(schemeCaption(schemeIni(QStringLiteral("Named")), "Named"), "Neon Nights");
}

TEST_F(SchemeFolderTest, GameColoursFallBackInChainAndGoBackWhereTheyCameFrom) {
    addScheme(QStringLiteral("S"), "[Game_Data]\nBackGroundColor=0x00FF00\nHoldFontColor=255\n");
    const GameScreenColours designed;
    ProfileFile ini = schemeIni(QStringLiteral("S"));
    const GameSchemeData data = readGameSchemeData(ini, designed);
    EXPECT_EQ(data.colours, (GameColours{0xFF00, 0xFF00})) << "pays panel follows the background";
    EXPECT_EQ(data.holdFont, 255);
    EXPECT_EQ(data.holdShadowFont, designed.holdShadowFont);

    ProfileFile settings(dir_.filePath(QStringLiteral("Vexley.ini")).toStdString());
    // The settings file has not been written yet, so both colours come from the fallback argument.
    EXPECT_EQ(readDefaultSchemeColours(settings, 5570560), (GameColours{5570560, 5570560}));

    // The flag picks the destination: true stores the built-in look's colours in the program
    // settings, false stores the colours in the scheme's own ini. Different values in each file
    // would expose a mix-up.
    writeGameColours(settings, true, GameColours{1, 2});
    writeGameColours(ini, false, GameColours{3, 4});
    EXPECT_EQ(readDefaultSchemeColours(settings, 0), (GameColours{1, 2}));
    EXPECT_EQ(readGameSchemeData(ini, designed).colours, (GameColours{3, 4}));
    // The built-in look's colours must not land under the key a scheme file uses, so that key
    // still reads as absent here.
    EXPECT_EQ(settings.readString("Game_Data", "BackGroundColor", "none"), "none");
}

// Picture size tells which source was used: 30 x 41 and 20 x 10 differ from the built-in 266 x 41
// and 219 x 565.
TEST_F(SchemeFolderTest, SchemeFileWinsOverTheBuiltInPicture) {
    addScheme(QStringLiteral("Neon"));
    writeFile(QDir(root()).filePath(QStringLiteral("Neon/digitals.bmp")), bmpBytes(30, 41));
    writeFile(QDir(root()).filePath(QStringLiteral("Neon/CORVISHBTNS.BMP")), bmpBytes(20, 10));
    SchemeCatalogue catalogue(root());
    catalogue.scan();
    const int index = catalogue.adoptSavedName(QStringLiteral("Neon"));
    const SessionBitmaps bitmaps = loadSessionBitmaps(catalogue, index);
    EXPECT_EQ(bitmaps.digits.size(), QSize(30, 41));
    EXPECT_EQ(bitmaps.buttons.size(), QSize(20, 10)) << "file names match without regard to case";

    const QString folder = catalogue.currentFolderPath();
    // The optional loader has no built-in fallback: a missing file gives no value, and so does an
    // empty folder path, even for a name that exists in Neon.
    EXPECT_FALSE(loadOptionalSchemeBitmap(folder, QStringLiteral("SkinColL.bmp")).has_value());
    EXPECT_FALSE(loadOptionalSchemeBitmap(QString(), QStringLiteral("digitals.bmp")).has_value());
}

TEST_F(SchemeFolderTest, MissingSchemeFilesFallBackToTheBuiltInPictures) {
    ensureBuiltinResources();
    addScheme(QStringLiteral("Sparse"));
    const QString folder = QDir(root()).filePath(QStringLiteral("Sparse"));
    struct Case {
        const char* file;
        const char* resource;
        QSize size;
    };
    // File and resource names are separate and often differ, as with Games.bmp and GameTyps, so
    // each pair is spelled out. The size identifies the built-in picture that must come back.
    const std::vector<Case> cases = {
        {"digitals.bmp", "DigitalNumbers", {266, 41}},
        {"CorvishBtns.bmp", "CorvishBtns", {219, 565}},
        {"credits.bmp", "Credits1", {201, 39}},
        {"infoarea.bmp", "InfoArea", {793, 150}},
        {"Games.bmp", "GameTyps", {288, 343}},
        {"BetValue.bmp", "Value", {89, 195}},
        {"3plabel.bmp", "SuiteName", {204, 41}},
        {"GmPicker.bmp", "Picker1", {217, 157}},
        {"digwin.bmp", "Win1", {76, 40}},
        {"3pimage.bmp", "PokerGraphics", {518, 349}},
        {"pays.bmp", "Pays", {77, 37}},
        {"border.bmp", "Border", {113, 52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        EXPECT_EQ(loadSchemeBitmap(folder, c.file, c.resource).size(), c.size);
        EXPECT_EQ(loadSchemeBitmap(QString(), c.file, c.resource).size(), c.size);
    }

    SchemeCatalogue catalogue(root());
    catalogue.scan();
    // "x" is not in the list, so adoptSavedName returns 0 and the whole set is loaded for the
    // built-in look.
    const SessionBitmaps builtIn = loadSessionBitmaps(catalogue, catalogue.adoptSavedName("x"));
    EXPECT_EQ(builtIn.digits.size(), QSize(266, 41));
    EXPECT_THROW(loadBuiltInBitmap(QStringLiteral("NoSuchPicture")), SchemeBitmapError);
}

// A 3 x 3 PNG cut short at a text chunk that claims 0x7E000025 bytes: read
// by the PNG decoder, it asks for 2 GB.
QByteArray pngWithHugeChunk() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03, 0x01, 0x03, 0x00, 0x00, 0x00, 0x6c,
        0xe6, 0x27, 0xfc, 0x00, 0x00, 0x00, 0x04, 0x67, 0x41, 0x4d, 0x41, 0x00, 0x00, 0xb1, 0x8f,
        0x0b, 0xfc, 0x61, 0x05, 0x00, 0x00, 0x00, 0x20, 0x63, 0x48, 0x52, 0x4d, 0x00, 0x00, 0x7a,
        0x26, 0x00, 0x00, 0x80, 0x84, 0x00, 0x00, 0xfa, 0x00, 0x00, 0x00, 0x80, 0xe8, 0x00, 0x00,
        0x75, 0x30, 0x00, 0x00, 0xea, 0x60, 0x00, 0x00, 0x3a, 0x98, 0x00, 0x00, 0x17, 0x70, 0x9c,
        0xba, 0x51, 0x3c, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0xff,
        0xff, 0xff, 0x41, 0x1d, 0x34, 0x11, 0x00, 0x00, 0x00, 0x01, 0x62, 0x4b, 0x47, 0x44, 0x01,
        0xff, 0x02, 0x2d, 0xde, 0x00, 0x00, 0x00, 0x07, 0x74, 0x49, 0x4d, 0x45, 0x07, 0xea, 0x0c,
        0x0f, 0x0e, 0x19, 0x14, 0x6d, 0xdc, 0x3f, 0x7c, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41,
        0x54, 0x08, 0xd7, 0x63, 0x60, 0x00, 0x01, 0x00, 0x00, 0x06, 0x00, 0x01, 0x66, 0xf4, 0xc9,
        0x6c, 0x7e, 0x00, 0x00, 0x25, 0x74, 0x45, 0x58, 0x74};
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A scheme picture that exists but cannot be read must raise an error rather than quietly give way
// to the built-in one, and both path() and the message must name the file.
TEST_F(SchemeFolderTest, HostilePicturesRaiseAnErrorNamingTheFile) {
    const QByteArray valid = bmpBytes(64, 64);
    // 54 bytes are the 14-byte file header plus the 40-byte info header. Width sits at 14 + 4 = 18
    // and height at 22, both little-endian, so copying a native integer relies on a little-endian
    // machine.
    QByteArray hugeHeader = valid.left(54);
    const qint32 huge = 100000;
    std::memcpy(hugeHeader.data() + 18, &huge, 4); // width
    std::memcpy(hugeHeader.data() + 22, &huge, 4); // height
    QByteArray bigButShort = valid.left(54);
    // At 24 bits a pixel, 4000 x 4000 needs 48 MB, a believable size, unlike 100000 x 100000 with
    // 30 GB. Here the missing pixel data has to be noticed, not the dimensions.
    const qint32 big = 4000;
    std::memcpy(bigButShort.data() + 18, &big, 4);
    std::memcpy(bigButShort.data() + 22, &big, 4);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The full 64 x 64 file has 54 + 64 * 192 = 12342 bytes. Half of it, 6171, keeps the header
    // intact but holds only 31 complete rows.
    const std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(500, '\x5a')},
        {"truncated", valid.left(valid.size() / 2)},
        {"header only", valid.left(54)},
        {"absurd size", hugeHeader},
        {"large size, little data", bigButShort},
        // A PNG under a BMP name whose damaged chunk once made the PNG
        // decoder claim 2 GB: only the BMP decoder reads scheme pictures.
        {"not a BMP", pngWithHugeChunk()},
    };
    addScheme(QStringLiteral("Evil"));
    const QString folder = QDir(root()).filePath(QStringLiteral("Evil"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder).filePath(QStringLiteral("3pimage.bmp"));
        writeFile(path, c.bytes);
        try {
            loadSchemeBitmap(folder, QStringLiteral("3pimage.bmp"),
                             QStringLiteral("PokerGraphics"));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error raised";
        } catch (const SchemeBitmapError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos);
            if (c.bytes.startsWith("\x89PNG")) {
                EXPECT_NE(std::string(error.what()).find("not a picture the game can read"),
                          std::string::npos);
            }
        }
    }

    // Files that are not plain files must neither block nor read forever.
    const QString pipe = QDir(folder).filePath(QStringLiteral("pays.bmp"));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so an
    // unguarded open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString endless = QDir(folder).filePath(QStringLiteral("border.bmp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    for (const QString& path : {pipe, endless}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(readBitmapFile(path), SchemeBitmapError);
    }
}

} // namespace
} // namespace vexley
