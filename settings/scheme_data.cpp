/*
 * Turns the values of a scheme's ini, or of the settings file's default section, into plain
 * structs for the menu and the game screens, and writes the two game colours back. Reads go
 * through the profile interface, with a default given for each key. Some defaults are values read
 * a moment earlier, so the order of those reads matters. The writer uses the same sections and
 * keys as the readers, so colours saved at close are found again.
 */
#include "settings/scheme_data.h"

#include "engine/text_blanks.h"

#include <algorithm>

namespace vexley {

namespace {

// The area is enabled only when the switch is on, the rectangle parses and the address is not
// empty. Each early return leaves it disabled, which is why the flag is set after the last check.
WebArea readWebArea(const Profile& ini) {
    WebArea area;
    if (!ini.readBool(kMenuDataSection, "URLAreaActive", false)) {
        return area;
    }
    const auto rect = parseAreaRectangle(ini.readString(kMenuDataSection, "URLAreaRectangle", ""));
    if (!rect) {
        return area;
    }
    area.address = ini.readString(kMenuDataSection, "URLAreaAddress", "");
    if (area.address.empty()) {
        return area;
    }
    area.enabled = true;
    area.rect = *rect;
    area.hint = ini.readString(kMenuDataSection, "URLAreaHintText", "");
    return area;
}

} // namespace

std::optional<AreaRect> parseAreaRectangle(std::string_view text) {
    // Empty pieces do not hold a place: "10,,20,300,40" gives left 10, top 20, width 300, height
    // 40.
    const auto pieces = splitNonEmpty(text, ',');
    if (pieces.size() < 4) {
        return std::nullopt;
    }
    // A window cannot be placed further out or made larger than this; held
    // here, left + width can never overflow, and a size below 0 is no size.
    constexpr std::int32_t kLimit = kLargestAreaCoordinate;
    const auto coordinate = [&](std::string_view piece) {
        return std::clamp(leadingInteger(piece), -kLimit, kLimit);
    };
    const auto size = [&](std::string_view piece) {
        return std::clamp(leadingInteger(piece), 0, kLimit);
    };
    // For example, "-20000000,5,-3,40" becomes left -16777215, top 5, width 0, height 40.
    return AreaRect{coordinate(pieces[0]), coordinate(pieces[1]), size(pieces[2]), size(pieces[3])};
}

MenuSchemeData readMenuSchemeData(const Profile& ini) {
    MenuSchemeData data;
    data.bannerText = ini.readString(kMenuDataSection, "MenuString", "");
    data.exitPanelColour = ini.readInteger(kMenuDataSection, "ExitPnlClr", 128);
    data.exitButtonFontColour = ini.readInteger(kMenuDataSection, "ExitBtnFntClr", 255);
    data.gameTypeNamesVisible = ini.readBool(kMenuDataSection, "GameTypeNamesVisible", false);
    data.showCreditBorder = ini.readBool(kMenuDataSection, "ShowCreditBorder", true);
    // Left unset when the names are hidden, so the caller can tell "no colour read" from a real
    // colour.
    if (data.gameTypeNamesVisible) {
        data.gameTypeNameFontColour =
            ini.readInteger(kMenuDataSection, "GameTypeNameFontColor", 65535);
    }
    data.webArea = readWebArea(ini);
    return data;
}

std::string schemeCaption(const Profile& ini, std::string_view folderName) {
    // Trimming comes before the empty test, so a name of blanks alone also gives the folder name.
    const std::string name =
        std::string(trimmedBlanks(ini.readString(kMenuDataSection, "Name", "")));
    return name.empty() ? std::string(folderName) : name;
}

GameSchemeData readGameSchemeData(const Profile& ini, const GameScreenColours& current) {
    GameSchemeData data;
    data.colours.background =
        ini.readInteger(kGameDataSection, "BackGroundColor", current.background);
    // The background must be read first, as it is the default here: a scheme with only
    // BackGroundColor=255 gets 255 for both.
    data.colours.paysPanel =
        ini.readInteger(kGameDataSection, "PaysPanelColor", data.colours.background);
    data.holdFont = ini.readInteger(kGameDataSection, "HoldFontColor", current.holdFont);
    data.holdShadowFont =
        ini.readInteger(kGameDataSection, "HoldShadowFontColor", current.holdShadowFont);
    return data;
}

GameColours readDefaultSchemeColours(const Profile& settings, Colour screenBackground) {
    GameColours colours;
    colours.background =
        settings.readInteger(kDefaultSchemeSection, "DefaultBackGroundColor", screenBackground);
    colours.paysPanel =
        settings.readInteger(kDefaultSchemeSection, "PaysPanelColor", colours.background);
    return colours;
}

// The caller must pair the target with the flag, the settings file with true and a scheme's ini
// with false; nothing here checks it.
void writeGameColours(Profile& target, bool builtInLook, const GameColours& colours) {
    if (builtInLook) {
        target.writeInteger(kDefaultSchemeSection, "DefaultBackGroundColor", colours.background);
        target.writeInteger(kDefaultSchemeSection, "PaysPanelColor", colours.paysPanel);
    } else {
        target.writeInteger(kGameDataSection, "BackGroundColor", colours.background);
        target.writeInteger(kGameDataSection, "PaysPanelColor", colours.paysPanel);
    }
}

} // namespace vexley
