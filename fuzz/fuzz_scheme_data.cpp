// A scheme's "Scheme.ini" (and the settings file's [Default_Scheme]),
// whatever it holds: the menu and game data read, and the web area's
// rectangle is always one a window can take.

#include "fuzz/ini_profile.h"
#include "settings/scheme_data.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using vexley::fuzz::check;

// The corner may be negative, down to -kLimit, but width and height may not; zero is allowed for
// both.
void checkRect(const vexley::AreaRect& rect) {
    constexpr std::int32_t kLimit = vexley::kLargestAreaCoordinate;
    check(rect.left >= -kLimit && rect.left <= kLimit && rect.top >= -kLimit && rect.top <= kLimit,
          "the area's corner is held in range");
    check(rect.width >= 0 && rect.width <= kLimit && rect.height >= 0 && rect.height <= kLimit,
          "the area's size is held in range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string rectangle = input.ConsumeRandomLengthString(96);
    const vexley::Colour background = input.ConsumeIntegral<std::int32_t>();
    const vexley::fuzz::IniProfile ini(input.ConsumeRemainingBytesAsString());

    // The parser gets this text directly, without the ini text having to hold a rectangle key.
    // Refusing it is a valid answer; only an accepted rectangle is checked.
    if (const auto rect = vexley::parseAreaRectangle(rectangle)) {
        checkRect(*rect);
    }
    const vexley::MenuSchemeData menu = vexley::readMenuSchemeData(ini);
    // The rectangle and address are checked only for an enabled area. A disabled one must have an
    // empty hint, and its rectangle is not looked at.
    if (menu.webArea.enabled) {
        checkRect(menu.webArea.rect);
        check(!menu.webArea.address.empty(), "an enabled web area has an address");
    } else {
        check(menu.webArea.hint.empty(), "a disabled web area has no hint");
    }
    (void)vexley::readGameSchemeData(ini, vexley::GameScreenColours{background, 1, 2});
    (void)vexley::readDefaultSchemeColours(ini, background);
    (void)vexley::schemeCaption(ini, "Folder");
    // The results of the three readers just above are dropped: returning from them on any input is
    // their whole test.
    return 0;
}
