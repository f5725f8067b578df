#include "settings/atomic_file.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vexley {

namespace fs = std::filesystem;

namespace {

// A temporary file is named <name>.tmp-XXXXXX, the letters mkstemp's.
constexpr const char* kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

[[noreturn]] void fail(const std::string& what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target)
        : name_(target.string() + kTemporarySuffix + "XXXXXX") {
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) {
            fail("cannot create a temporary file", target, errno);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!released_) {
            ::unlink(name_.c_str());
        }
    }

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void release() { released_ = true; }

  private:
    std::string name_;
    int fd_ = -1;
    bool released_ = false;
};

void writeAll(int fd, std::string_view contents, const fs::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot write", path, errno);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }

  private:
    int fd_;
};

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already succeeded
        ::close(fd);
    }
}

} // namespace

std::optional<std::string> readWholeFile(const fs::path& path, std::uintmax_t largest) {
    // Opened without blocking and checked on the open descriptor: a pipe in
    // the file's place would otherwise hold the game in open() (or in read())
    // forever, and a check by name before the open could be outrun.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return std::nullopt;
        }
        fail("cannot open", path, error);
    }
    const FileDescriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        fail("cannot inspect", path, errno);
    }
    if (S_ISDIR(status.st_mode)) {
        fail("not a regular file", path, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        fail("not a regular file", path, EINVAL);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > largest) {
        fail("too large", path, EFBIG);
    }
    // Read no more than the limit allows, even if the file grows meanwhile.
    std::string contents;
    contents.reserve(static_cast<std::size_t>(size));
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot read", path, errno);
        }
        if (got == 0) {
            break;
        }
        contents.append(chunk.data(), static_cast<std::size_t>(got));
        if (contents.size() > largest) {
            fail("too large", path, EFBIG);
        }
    }
    return contents;
}

fs::path replacedFile(const fs::path& path, bool followLinks) {
    std::error_code error;
    if (followLinks && fs::is_symlink(path, error)) {
        return fs::weakly_canonical(path);
    }
    return path;
}

int removeLeftoverTemporaries(const fs::path& requested, bool followLinks) {
    const fs::path path = replacedFile(requested, followLinks);
    const std::string prefix = path.filename().string() + kTemporarySuffix;
    const std::size_t nameLength = prefix.size() + kTemporaryLetters;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored; // a file that cannot go stays; the others still go
        if (name.size() == nameLength && name.starts_with(prefix) &&
            entry->is_regular_file(ignored) && fs::remove(entry->path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

void replaceFileAtomically(const fs::path& requested, std::string_view contents, bool followLinks) {
    const fs::path path = replacedFile(requested, followLinks);
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path()); // throws filesystem_error
    }

    TemporaryFile temporary(path);
    // Keep the permissions of the file being replaced; a new file is private.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(temporary.fd(), existing.st_mode & 07777);
    }
    writeAll(temporary.fd(), contents, path);
    if (::fsync(temporary.fd()) != 0) {
        fail("cannot flush", path, errno);
    }
    if (temporary.close() != 0) {
        fail("cannot close", path, errno);
    }
    if (::rename(temporary.name().c_str(), path.c_str()) != 0) {
        fail("cannot replace", path, errno);
    }
    temporary.release();
    syncFolder(path.parent_path());
}

} // namespace vexley
