/*
 * Builds the menu's look in layers. loadMenuLook fills the pictures from a table, puts in the
 * built-in banner text, then either finishes with the built-in web area or has readSchemeData lay
 * the scheme's ini values over the defaults. A picture that fails to load throws out of the loop
 * before the ini file is opened, so the caller gets no half-filled look. schemeMenuCaption reads
 * the same ini file without loading any pictures.
 */
#include "ui/menu/menu_look.h"

#include "settings/profile_file.h"
#include "settings/scheme_bitmaps.h"
#include "settings/web_address.h"

namespace vexley {

namespace {

struct PictureSource {
    QImage MenuLook::*picture;
    const char* fileName;
    const char* resourceName;
};

// Member pointers let one loop load every picture; a new picture needs a MenuLook field and a row
// here.
constexpr PictureSource kPictures[] = {
    {&MenuLook::credits, "credits.bmp", "Credits1"},
    {&MenuLook::infoArea, "infoarea.bmp", "InfoArea"},
    {&MenuLook::logos, "Games.bmp", "GameTyps"},
    {&MenuLook::values, "BetValue.bmp", "Value"},
    {&MenuLook::suiteName, "3plabel.bmp", "SuiteName"},
    {&MenuLook::picker, "GmPicker.bmp", "Picker1"},
};

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

void readSchemeData(MenuLook& look, const ProfileFile& ini) {
    const MenuSchemeData data = readMenuSchemeData(ini);
    // An empty text keeps the banner already in the look; the exit colours, label visibility and
    // border below are overwritten in every case.
    if (!data.bannerText.empty()) {
        look.bannerText = fromStd(data.bannerText);
    }
    look.exitPanelColour = schemeColour(data.exitPanelColour);
    look.exitFontColour = schemeColour(data.exitButtonFontColour);
    look.labelsShown = data.gameTypeNamesVisible;
    if (data.gameTypeNameFontColour) {
        look.labelColour = schemeColour(*data.gameTypeNameFontColour);
    }
    look.creditBorder = data.showCreditBorder;

    // The enabled flag is derived from the address, so an enabled area has one to open. A
    // switched-off area and a refused address end alike: no address, with rectangle and hint left
    // at their defaults.
    look.webAddress =
        data.webArea.enabled ? safeWebAddress(fromStd(data.webArea.address)) : std::nullopt;
    look.webAreaEnabled = look.webAddress.has_value();
    if (look.webAreaEnabled) {
        const AreaRect& area = data.webArea.rect;
        look.webAreaRect = QRect(area.left, area.top, area.width, area.height);
        look.webHint = fromStd(data.webArea.hint);
    }
}

} // namespace

QUrl builtInWebAddress() {
    return QUrl(QStringLiteral("https://vexley.example"));
}

QString builtInBannerText() {
    return QStringLiteral(
        "Click  A  Game  Icon  To  Select  A  Game   . . .  F2  To  Add  Credits  . . .  Good  "
        "Luck !!!        Visit Orvane for new Schemes and Games . . .  When you're there, add "
        "your name to our eMailing list, it's simple and confidential.");
}

QColor schemeColour(Colour value) {
    // Red sits in the lowest byte and the top byte is dropped: 0x000080FF gives red 255, green
    // 128, blue 0.
    const auto bits = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

MenuLook loadMenuLook(const SchemeCatalogue& catalogue, int index) {
    const QString folder = catalogue.folderPath(index);
    MenuLook look;
    for (const PictureSource& source : kPictures) {
        look.*source.picture = loadSchemeBitmap(folder, QLatin1String(source.fileName),
                                                QLatin1String(source.resourceName));
    }
    // Has to come before readSchemeData, which replaces the text only when the scheme has one.
    look.bannerText = builtInBannerText();
    if (folder.isEmpty()) {
        look.webAreaEnabled = true;
        look.webAreaRect = kBuiltInWebArea;
        look.webAddress = builtInWebAddress();
        look.webHint = kBuiltInWebHint;
        look.labelColour = QColor(255, 255, 0);
        return look;
    }
    readSchemeData(look, ProfileFile::schemeFile(catalogue.schemeIniPath(index).toStdString()));
    return look;
}

QString schemeMenuCaption(const SchemeCatalogue& catalogue, int index) {
    const QString name = catalogue.names().value(index);
    // The built-in entry has no scheme file to consult, so its list name is the caption.
    if (index <= 0) {
        return name;
    }
    const ProfileFile ini = ProfileFile::schemeFile(catalogue.schemeIniPath(index).toStdString());
    return fromStd(schemeCaption(ini, name.toStdString()));
}

} // namespace vexley
