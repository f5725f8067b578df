#pragma once

// Whole-file replacement that never leaves a half-written file behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexley {

// The contents of a file; nullopt when it does not exist. Throws
// std::filesystem::filesystem_error when it exists but cannot be read (a
// directory, a pipe, a device, no permission), so that a caller never
// mistakes an unreadable file for an empty one and overwrites it. Only a
// regular file (or a link to one) is read, and it is opened without
// blocking, so a pipe in its place never holds the caller up. A file of more than `largest`
// bytes counts as unreadable too (EFBIG), so a hostile file cannot exhaust
// the memory of whoever reads it.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uintmax_t largest);

// Writes the contents to a temporary file beside `path`, flushes it to the
// disk and renames it over `path`; the folder is created when missing. On
// any failure the old file is left untouched, the temporary file removed and
// std::filesystem::filesystem_error thrown. With `followLinks` a symbolic
// link is followed, so the file it points to is replaced rather than the
// link; without, the link itself is replaced by the new file.
void replaceFileAtomically(const std::filesystem::path& path, std::string_view contents,
                           bool followLinks = true);

// The file replaceFileAtomically(path) writes: the linked file when `path`
// is a symbolic link and links are followed, else `path` itself.
std::filesystem::path replacedFile(const std::filesystem::path& path, bool followLinks = true);

// Removes the temporary files that replacements of `path` left behind when
// their process was killed before the rename (<name>.tmp-XXXXXX beside the
// replaced file). Answers how many were removed; a folder that cannot be
// listed removes none.
int removeLeftoverTemporaries(const std::filesystem::path& path, bool followLinks = true);

} // namespace vexley
