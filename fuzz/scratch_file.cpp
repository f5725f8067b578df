/*
 * Keeps one rewritable file in a folder named after the process id, so processes running side by
 * side do not share it; the constructor makes the folder and the destructor removes it with its
 * contents.
 */
#include "fuzz/scratch_file.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace vexley::fuzz {

namespace fs = std::filesystem;

namespace {

// /dev/shm keeps the many rewrites off the disk where it exists.
fs::path scratchRoot() {
    std::error_code error;
    // With an error code, a failed lookup gives false instead of throwing.
    if (fs::is_directory("/dev/shm", error)) {
        return "/dev/shm";
    }
    return fs::temp_directory_path();
}

} // namespace

ScratchFile::ScratchFile(std::string_view name)
    : folder_(scratchRoot() / ("vexley-fuzz-" + std::to_string(getpid()))), path_(folder_ / name) {
    fs::create_directories(folder_);
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void ScratchFile::store(std::string_view bytes) const {
    // The stream closes on return, which flushes the bytes before the caller opens the path.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace vexley::fuzz
