#pragma once

// The player's settings file as one run of the game shares it. The session,
// the game screens and their records all read and write through this one
// object, so that a file that cannot be written is told to the player once
// (at start, or at the first write that fails) instead of at every write,
// and a write that would change nothing is not made.

#include "engine/profile.h"
#include "settings/profile_file.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vexley {

class SettingsStore final : public Profile {
  public:
    explicit SettingsStore(std::filesystem::path path);

    const std::filesystem::path& path() const { return file_.path(); }

    // Run once at start: removes the temporary files that writes of earlier
    // runs left when they were killed, and checks that the file can be
    // written. Answers what the player is to be told, "" when all is well:
    // "Settings cannot be saved: <path> is read-only; the bank will not be
    // kept after the game closes" for a folder or file
    // that cannot be written, or that the file is over the size limit (it
    // is then neither read nor written).
    std::string prepare();

    // False while the file cannot be written (found at start or by the last
    // write).
    bool writable() const { return !failing_; }

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const override;

    // Writes go to the file as ProfileFile writes them; the first failure
    // raises ProfileWriteError, whose message adds that the bank will not be
    // kept after the game closes; later ones are silent until a write
    // succeeds again. Values the store last wrote unchanged are not
    // written again.
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;
    void writeSection(std::string_view section, std::span<const ProfileEntry> entries) override;
    void writeSections(std::span<const ProfileSection> sections) override;

  private:
    bool alreadyWritten(std::span<const ProfileSection> sections) const;

    ProfileFile file_;
    bool failing_ = false;
    // What the store last wrote: "section\nkey" (lower case) to value.
    std::map<std::string, std::string> written_;
};

} // namespace vexley
