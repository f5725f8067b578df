// The settings file on disk, whatever it holds: a [Menu] key reads as the text
// says, and a write replaces that key and keeps every other one.

#include "fuzz/ini_profile.h"
#include "fuzz/scratch_file.h"
#include "settings/profile_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using vexley::fuzz::check;

constexpr std::string_view kMenu = "Menu";
constexpr std::array<std::string_view, 12> kMenuKeys{
    "Credits",     "WhichSpeed", "CreditValue",  "LastGame",   "Sound",      "UhOhhSound",
    "FastCredits", "AutoHold",   "ShowMistakes", "SchemeName", "MaximumBet", "Bet1PerHand",
};

// Returns the whole file byte for byte, as binary mode translates no line ends. A file that cannot
// be opened gives an empty string.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vexley::fuzz::ScratchFile scratch("Vexley.ini");
    FuzzedDataProvider input(data, size);
    // Both ends of the range are included, so 11 is the last index of the twelve keys and must
    // follow the size of kMenuKeys. The key read and the key written may be the same.
    const std::string_view read = kMenuKeys[input.ConsumeIntegralInRange<std::size_t>(0, 11)];
    const std::string_view written = kMenuKeys[input.ConsumeIntegralInRange<std::size_t>(0, 11)];
    const auto number = input.ConsumeIntegral<std::int32_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    scratch.store(text);

    // The file on disk reads as its text does (values cut at 2047 bytes).
    vexley::ProfileFile file(scratch.path());
    // Built from the input and not from the disk, so it still holds the old values after the write
    // below.
    const vexley::fuzz::IniProfile before(text);
    // The default "\x01" tells a missing key from one with an empty value.
    const std::string onDisk = file.readString(kMenu, read, "\x01");
    check(onDisk.size() <= vexley::Profile::kMaxValueLength, "a value is at most 2047 bytes");
    // A prefix is enough because the file's reader cuts long values: one of 3000 bytes is 2047
    // here and still 3000 in memory.
    check(before.readString(kMenu, read, "\x01").starts_with(onDisk), "the file reads as its text");
    (void)file.readInteger(kMenu, read, 7);

    try {
        file.writeInteger(kMenu, written, number);
    } catch (const vexley::ProfileWriteError&) {
        return 0; // a file too large to rewrite is left alone
    }
    const vexley::fuzz::IniProfile after(readText(scratch.path()));
    // The default always differs from the number (1 for 0, otherwise 0), so a key that was not
    // written cannot pass by falling back to it.
    check(after.readInteger(kMenu, written, number == 0 ? 1 : 0) == number,
          "a written integer reads back");
    for (const std::string_view key : kMenuKeys) {
        if (key != written) {
            const std::string was = before.readString(kMenu, key, "\x01");
            const std::string is = after.readString(kMenu, key, "\x01");
            // Compared by hand instead of through check, so that both values are printed before
            // fail, which does not return.
            if (was != is) {
                std::fprintf(stderr, "writing %.*s changed %.*s from \"%s\" to \"%s\"\n",
                             static_cast<int>(written.size()), written.data(),
                             static_cast<int>(key.size()), key.data(), was.c_str(), is.c_str());
                vexley::fuzz::fail("a write leaves every other key as it was");
            }
        }
    }
    return 0;
}
