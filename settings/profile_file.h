#pragma once

// A profile file on disk: the settings file "Vexley.ini" or a scheme's
// "Scheme.ini". Each read and each write opens the file by its path, does its
// work and closes it again, so every operation sees what the previous one
// wrote, whichever object wrote it. Writes replace the file atomically.

#include "engine/profile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vexley {

class ProfileFile final : public Profile {
  public:
    // The game's files hold a few kilobytes. A larger file is not read (every
    // key gives its default) and not rewritten (a write raises
    // ProfileWriteError), so a hostile file can neither exhaust the memory
    // nor be cut short.
    static constexpr std::uintmax_t kMaxFileSize = 1024 * 1024;

    // What a write does when the path is a symbolic link.
    enum class Links {
        Follow,  // the linked file is rewritten (the player's own settings file)
        Replace, // the link is replaced by a file of its own
    };

    explicit ProfileFile(std::filesystem::path path, Links links = Links::Follow);

    // A scheme's "Scheme.ini". Scheme folders come from elsewhere: a link in
    // one must not make the game rewrite a file outside the folder.
    static ProfileFile schemeFile(std::filesystem::path path) {
        return ProfileFile(std::move(path), Links::Replace);
    }

    const std::filesystem::path& path() const { return path_; }

    // A missing or unreadable file reads as empty: every key gives its default.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const override;

    // Throws ProfileWriteError ("Unable to write to <path>") when the file or
    // its folder cannot be written, or when the file exists but cannot be
    // read (rewriting it would lose its other contents). The old file is then
    // left as it was. Line breaks in the value are written as blanks, so a
    // value can never add lines of its own to the file.
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;

    // Writes every entry into the section with one replacement of the file:
    // all of them or, when the write fails, none (ProfileWriteError as for
    // writeString). New keys are added in the entries' order.
    void writeSection(std::string_view section, std::span<const ProfileEntry> entries) override;
    void writeSections(std::span<const ProfileSection> sections) override;

  private:
    std::filesystem::path path_;
    Links links_;
};

// Where the settings file lives: $XDG_CONFIG_HOME/Vexley/Vexley.ini when that
// variable holds an absolute path, else ~/.config/Vexley/Vexley.ini; without
// a home folder, "Vexley.ini" in the working directory.
std::filesystem::path settingsFilePath();

} // namespace vexley
