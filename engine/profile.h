#pragma once

// The profile-file view the game's records use: values read and written by
// section and key, sections and keys matched without regard to case. The
// settings layer supplies the file behind it; the engine knows only this
// interface, so it builds without the settings layer or Qt.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexley {

// A write to the settings file (or a scheme file) failed. The message is
// "Unable to write to <path>"; the program shows it and goes on.
class ProfileWriteError : public std::runtime_error {
  public:
    // "Unable to write to <path>", and ": <reason>" when there is one
    // ("the disk is full").
    explicit ProfileWriteError(const std::string& path, const std::string& reason = {});
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

// One key and its value for Profile::writeSection.
struct ProfileEntry {
    std::string key;
    std::string value;
};

// A section and the entries to write into it, for Profile::writeSections.
struct ProfileSection {
    std::string name;
    std::vector<ProfileEntry> entries;
};

class Profile {
  public:
    // Longest value a read returns, in bytes; longer values are cut.
    static constexpr std::size_t kMaxValueLength = 2047;

    virtual ~Profile() = default;

    // The value of the key, or the default when the file, the section or the
    // key is missing.
    virtual std::string readString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const = 0;

    // Replaces the key's value in place or adds the key (and the section);
    // every other line of the file stays as it was. Throws ProfileWriteError.
    virtual void writeString(std::string_view section, std::string_view key,
                             std::string_view value) = 0;

    // Writes every entry into the section, new keys in the entries' order.
    // This form writes them one by one; a file writes all of them or none.
    virtual void writeSection(std::string_view section, std::span<const ProfileEntry> entries);

    // Writes several sections; a file writes all of them in one replacement
    // or none, so that the bank and the round it follows from never part.
    // This form writes them section by section.
    virtual void writeSections(std::span<const ProfileSection> sections);

    // Integers: decimal, "$" hex or "0x" hex; anything else gives the default.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    // Booleans are integers: 0 is false, any other value true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Written in decimal; booleans as "1" or "0".
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

  protected:
    Profile() = default;
    Profile(const Profile&) = default;
    Profile& operator=(const Profile&) = default;
};

// The integer forms of the settings and scheme files: optional blanks, an
// optional sign, then decimal digits, "$" + hex digits or "0x"/"0X" + hex
// digits, then optional blanks and nothing else. Hex values of up to eight
// digits wrap into 32 bits (so "$FFFFFFFF" is -1); a decimal value outside
// 32 bits does not parse.
std::optional<std::int32_t> parseProfileInteger(std::string_view text);

// The lenient number of list entries: leading blanks skipped, an optional
// sign, then the digits up to the first other character; no digits gives 0.
// Values beyond 32 bits saturate.
std::int32_t leadingInteger(std::string_view text);

// Splits a list value at the separator; empty pieces (leading, trailing or
// runs of separators) are skipped.
std::vector<std::string_view> splitNonEmpty(std::string_view text, char separator = ',');

} // namespace vexley
