#pragma once

// A small tmpfs mounted on a temporary folder, for the tests of a full or
// read-only disk; unavailable where mounting is not permitted (the tests
// then skip). #include "tests/history/small_disk.h".

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace vexley::test {

class SmallDisk {
  public:
    SmallDisk() {
        mounted_ =
            ::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Fills the disk to the last byte with a file of its own.
    void fill() const {
        const int fd = ::open(QFile::encodeName(filler()).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
        }
        // The last few bytes a whole block would not fit.
        while (fd >= 0 && ::write(fd, "x", 1) > 0) {
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Gives the room fill() took back.
    void makeRoom() const { QFile::remove(filler()); }
    bool remountReadOnly() const {
        return ::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    QString filler() const { return dir_.filePath(QStringLiteral("filler")); }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace vexley::test
