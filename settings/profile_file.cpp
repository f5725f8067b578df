/*
 * Reads and writes single values of an ini file, with no cache: each read or write loads and
 * parses the file again. The write calls all funnel into writeSections, which edits the document
 * in memory and replaces the file once. Reads answer a file failure with the default, whereas
 * writes report it as ProfileWriteError.
 */
#include "settings/profile_file.h"

#include "settings/atomic_file.h"
#include "settings/ini_document.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace vexley {

namespace fs = std::filesystem;

namespace {

// Cuts a value to the longest length a read returns without splitting a
// UTF-8 character.
std::string limitLength(std::string value) {
    if (value.size() <= Profile::kMaxValueLength) {
        return value;
    }
    std::size_t length = Profile::kMaxValueLength;
    // value[length] is the first byte to be dropped. While it is a continuation byte (10xxxxxx)
    // the cut would fall inside a character, so it moves back to that character's lead byte and
    // the whole character goes.
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80) {
        --length;
    }
    value.resize(length);
    return value;
}

// Why a write failed, in words for the player, where the player can do
// something about it; "" otherwise.
std::string writeFailure(const std::error_code& error) {
    // EDQUOT has no std::errc name, hence the raw comparison; an exhausted quota is reported as a
    // full disk.
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT) {
        return "the disk is full";
    }
    if (error == std::errc::read_only_file_system) {
        return "the disk is read-only";
    }
    return {};
}

// A line break inside a value would split it into further lines of the file, which the next read
// could take for keys or section headers.
std::string singleLine(std::string_view value) {
    std::string result(value);
    for (char& c : result) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return result;
}

} // namespace

ProfileFile::ProfileFile(fs::path path, Links links) : path_(std::move(path)), links_(links) {}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    std::optional<std::string> text;
    try {
        text = readWholeFile(path_, kMaxFileSize);
    } catch (const fs::filesystem_error&) {
        // An unreadable or oversized file is treated here like a missing one.
        text.reset();
    }
    if (!text) {
        return std::string(defaultValue);
    }
    const auto value = IniDocument(*text).value(section, key);
    return limitLength(value ? *value : std::string(defaultValue));
}

void ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    const ProfileEntry entry{std::string(key), std::string(value)};
    writeSection(section, std::span(&entry, 1));
}

void ProfileFile::writeSection(std::string_view section, std::span<const ProfileEntry> entries) {
    const ProfileSection whole{std::string(section), {entries.begin(), entries.end()}};
    writeSections(std::span(&whole, 1));
}

void ProfileFile::writeSections(std::span<const ProfileSection> sections) {
    try {
        // A missing file starts as an empty document, but an unreadable one throws before anything
        // is written, so its contents are not replaced by just the new entries.
        IniDocument document(readWholeFile(path_, kMaxFileSize).value_or(std::string()));
        for (const ProfileSection& section : sections) {
            for (const ProfileEntry& entry : section.entries) {
                document.setValue(section.name, entry.key, singleLine(entry.value));
            }
        }
        // One replacement covers all sections, so a failure before the rename leaves none of them
        // changed on disk.
        replaceFileAtomically(path_, document.text(), links_ == Links::Follow);
    } catch (const fs::filesystem_error& error) {
        throw ProfileWriteError(path_.string(), writeFailure(error.code()));
    } catch (const std::bad_alloc&) {
        throw ProfileWriteError(path_.string());
    }
}

fs::path settingsFilePath() {
    const fs::path relative = fs::path("Vexley") / "Vexley.ini";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        // A relative XDG_CONFIG_HOME is ignored, since its meaning would shift with the working
        // directory.
        const fs::path folder(config);
        if (folder.is_absolute()) {
            return folder / relative;
        }
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // The user database is asked only when HOME is unset or empty.
        if (const passwd* entry = ::getpwuid(::getuid())) {
            home = entry->pw_dir;
        }
    }
    if (home && *home) {
        return fs::path(home) / ".config" / relative;
    }
    // With no home folder known, the file is relative to the working directory.
    return "Vexley.ini";
}

} // namespace vexley
