#pragma once

// A file of the harness's own, in a folder of its own under the temporary
// folder, rewritten for each input and removed at exit.

#include <filesystem>
#include <string_view>

namespace vexley::fuzz {

class ScratchFile {
  public:
    explicit ScratchFile(std::string_view name);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's contents.
    void store(std::string_view bytes) const;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

} // namespace vexley::fuzz
