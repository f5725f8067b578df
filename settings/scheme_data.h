#pragma once

// What a scheme's "Scheme.ini" (and the [Default_Scheme] section of the
// settings file) says about the menu and the game screens, read with every
// default and fallback the look relies on. Colours are integers in the
// 0x00BBGGRR form (255 red, 65535 yellow, 128 maroon).

#include "engine/profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexley {

using Colour = std::int32_t;

// Left, top, width, height in pixels of the menu's bottom panel.
struct AreaRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend constexpr bool operator==(const AreaRect&, const AreaRect&) = default;
};

// "URLAreaRectangle": pieces split at commas (empty pieces skipped), the
// first four read as lenient integers (a piece without digits is 0), later
// pieces ignored. Fewer than four pieces, or an empty text, give nothing.
// A negative width or height counts as 0, and every number is held within
// kLargestAreaCoordinate of 0, so the rectangle is always one a window can take.
inline constexpr std::int32_t kLargestAreaCoordinate = 16'777'215;
std::optional<AreaRect> parseAreaRectangle(std::string_view text);

// The menu's web area. When it ends disabled its hint is off too and the
// menu leaves its position and address as they were.
struct WebArea {
    bool enabled = false;
    AreaRect rect;
    std::string address;
    std::string hint; // empty: no hint
};

// [Menu_Data] of a scheme.
struct MenuSchemeData {
    std::string bannerText; // "MenuString"; empty: the built-in banner text
    Colour exitPanelColour = 128;
    Colour exitButtonFontColour = 255;
    bool gameTypeNamesVisible = false;
    bool showCreditBorder = true;
    // Read only when the names are visible; otherwise the labels keep theirs.
    std::optional<Colour> gameTypeNameFontColour;
    WebArea webArea;
};

inline constexpr std::string_view kMenuDataSection = "Menu_Data";
inline constexpr std::string_view kGameDataSection = "Game_Data";
inline constexpr std::string_view kDefaultSchemeSection = "Default_Scheme";

MenuSchemeData readMenuSchemeData(const Profile& schemeIni);

// The caption of a scheme's item in the Scheme submenu: "Name" without
// surrounding blanks, or the folder name when that is empty.
std::string schemeCaption(const Profile& schemeIni, std::string_view folderName);

// The two colours a game screen keeps in its scheme and writes back at close.
struct GameColours {
    Colour background = 0;
    Colour paysPanel = 0;
    friend constexpr bool operator==(const GameColours&, const GameColours&) = default;
};

// [Game_Data] of a scheme.
struct GameSchemeData {
    GameColours colours;
    Colour holdFont = 0;
    Colour holdShadowFont = 0;
};

// The screen's designed colours, the defaults of the keys.
struct GameScreenColours {
    Colour background = 5570560;
    Colour holdFont = 0xC0C0C0; // silver
    Colour holdShadowFont = 0;  // black
};

// "BackGroundColor" (default: the screen's background), "PaysPanelColor"
// (default: the background just read), "HoldFontColor" and
// "HoldShadowFontColor" (defaults: the labels' current colours).
GameSchemeData readGameSchemeData(const Profile& schemeIni, const GameScreenColours& current);

// [Default_Scheme] of the settings file, used under the built-in look:
// "DefaultBackGroundColor" (default: the screen's background) and
// "PaysPanelColor" (default: the background just read).
GameColours readDefaultSchemeColours(const Profile& settings, Colour screenBackground);

// Writes a game screen's colours at close: to the settings file's
// [Default_Scheme] under the built-in look, else to the scheme's [Game_Data].
// Throws ProfileWriteError.
void writeGameColours(Profile& target, bool builtInLook, const GameColours& colours);

} // namespace vexley
