/*
 * Stands between the game and its settings file, skipping writes of values it has already stored
 * and reporting a failing file once rather than at each write. A check made ahead of use answers a
 * message for the player, or an empty text when writing looks possible. Reads go straight to the
 * file. Writes of one key or one section are wrapped and passed on to the write of several
 * sections, which alone uses the memory of written values. The failing flag is shared with the
 * early check, and a write that succeeds clears it.
 */
#include "settings/settings_store.h"

#include "settings/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace vexley {

namespace fs = std::filesystem;

namespace {

// What a settings file that cannot be written costs the player.
constexpr std::string_view kBankNotKept = "the bank will not be kept after the game closes";

std::string lowerCase(std::string_view text) {
    std::string result(text);
    // Taking the character as unsigned matters: std::tolower is undefined for the negative values
    // a plain char can hold.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The line break keeps the two names apart: section "ab" with key "c" and section "a" with key
// "bc" would otherwise give the same text.
std::string keyOf(std::string_view section, std::string_view key) {
    return lowerCase(section) + '\n' + lowerCase(key);
}

// The part of the way to the file that keeps it from being written: the
// file itself (not a plain file, or not writable), or its folder (cannot be
// made, or takes no new file); nothing when a write can go through.
std::optional<fs::path> unwritablePart(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Reading is required as well as writing, because a rewrite has to keep the file's other
    // contents. A file that does not exist yet goes on to the folder check.
    if (fs::exists(status) &&
        (!fs::is_regular_file(status) || ::access(file.c_str(), R_OK | W_OK) != 0)) {
        return file;
    }
    // A bare file name has an empty parent path, which cannot be created, so the working directory
    // stands in.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder, error);
    if (error) {
        return folder;
    }
    // A new file beside it, as every write makes one.
    std::string probe = file.string() + ".tmp-XXXXXX";
    // mkstemp puts the real name into the probe text, and the unlink below needs that name.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return folder;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

} // namespace

SettingsStore::SettingsStore(fs::path path) : file_(std::move(path)) {}

std::string SettingsStore::prepare() {
    removeLeftoverTemporaries(file_.path());
    const fs::path file = replacedFile(file_.path());
    std::error_code error;
    // A missing file counts as size 0 and is left to the checks below.
    const std::uintmax_t size = fs::is_regular_file(file, error) ? fs::file_size(file, error) : 0;
    if (!error && size > ProfileFile::kMaxFileSize) {
        // The message returned here tells the player, so the flag is set now and failed writes
        // that follow stay silent.
        failing_ = true;
        return "The settings file " + file.string() +
               " is larger than 1 MB: it was not read and is left as it is, and settings "
               "cannot be saved; " +
               std::string(kBankNotKept);
    }
    const fs::file_status status = fs::status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A folder, a pipe or a device: never read, never written.
        failing_ = true;
        return "Settings cannot be saved: " + file.string() + " is not a plain file; " +
               std::string(kBankNotKept);
    }
    // Other kinds of file were answered above, so the file itself comes back here only when its
    // permissions refuse access.
    if (const auto part = unwritablePart(file)) {
        failing_ = true;
        return "Settings cannot be saved: " + part->string() + " is read-only; " +
               std::string(kBankNotKept);
    }
    return {};
}

std::string SettingsStore::readString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
    return file_.readString(section, key, defaultValue);
}

void SettingsStore::writeString(std::string_view section, std::string_view key,
                                std::string_view value) {
    const ProfileEntry entry{std::string(key), std::string(value)};
    writeSection(section, std::span(&entry, 1));
}

void SettingsStore::writeSection(std::string_view section, std::span<const ProfileEntry> entries) {
    const ProfileSection whole{std::string(section), {entries.begin(), entries.end()}};
    writeSections(std::span(&whole, 1));
}

// Only values this store has written are remembered, not those it has read, so the first write of
// a key goes to the file. An empty list counts as written.
bool SettingsStore::alreadyWritten(std::span<const ProfileSection> sections) const {
    return std::all_of(sections.begin(), sections.end(), [&](const ProfileSection& section) {
        return std::all_of(section.entries.begin(), section.entries.end(),
                           [&](const ProfileEntry& entry) {
                               const auto found = written_.find(keyOf(section.name, entry.key));
                               return found != written_.end() && found->second == entry.value;
                           });
    });
}

void SettingsStore::writeSections(std::span<const ProfileSection> sections) {
    // While the file is failing even unchanged values are tried again, which gives the flag a
    // chance to clear.
    if (!failing_ && alreadyWritten(sections)) {
        return;
    }
    try {
        file_.writeSections(sections);
    } catch (const ProfileWriteError& error) {
        if (failing_) {
            return; // the player has been told
        }
        failing_ = true;
        throw ProfileWriteError(error.path(),
                                error.reason().empty()
                                    ? std::string(kBankNotKept)
                                    : error.reason() + "; " + std::string(kBankNotKept));
    }
    // Reached only after a write that succeeded, so a later failure is reported anew.
    failing_ = false;
    for (const ProfileSection& section : sections) {
        for (const ProfileEntry& entry : section.entries) {
            // Remembered only now, so a value whose write failed is not taken for stored.
            written_[keyOf(section.name, entry.key)] = entry.value;
        }
    }
}

} // namespace vexley
