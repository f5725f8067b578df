#include "settings/scheme_bitmaps.h"

#include "settings/atomic_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vexley {

namespace {

// Decoding never allocates more than this (megabytes), whatever a file's
// header claims.
constexpr int kAllocationLimitMb = 64;

std::uint32_t readLe32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

std::uint16_t readLe16(const QByteArray& bytes, int offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                      (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

// The decoder pads a BMP file whose pixel rows stop early with whatever
// memory held, so an uncompressed BMP must hold every row its header
// promises. Answers why the file is unusable, or an empty text.
QString bmpLayoutFault(const QByteArray& bytes) {
    constexpr int kFileHeaderSize = 14;
    if (!bytes.startsWith("BM")) {
        return {}; // not a BMP: the decoder decides
    }
    if (bytes.size() < kFileHeaderSize + 12) {
        return QStringLiteral("the file is truncated");
    }
    const std::uint32_t pixelOffset = readLe32(bytes, 10);
    const std::uint32_t infoSize = readLe32(bytes, 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = readLe16(bytes, 18);
        height = readLe16(bytes, 20);
        bitsPerPixel = readLe16(bytes, 24);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeaderSize + 40) {
        width = static_cast<std::int32_t>(readLe32(bytes, 18));
        height = static_cast<std::int32_t>(readLe32(bytes, 22));
        bitsPerPixel = readLe16(bytes, 28);
        compression = readLe32(bytes, 30);
    } else {
        return QStringLiteral("the file is truncated or damaged");
    }
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0) {
        return QStringLiteral("the picture has no pixels");
    }
    if (width > kMaxSchemeBitmapSide || height > kMaxSchemeBitmapSide) {
        return QStringLiteral("the picture is too large (%1 x %2)").arg(width).arg(height);
    }
    constexpr std::uint32_t kUncompressed = 0;
    constexpr std::uint32_t kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields) {
        return {}; // run-length data: the decoder checks it as it goes
    }
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (std::int64_t{pixelOffset} + rowBytes * height > bytes.size()) {
        return QStringLiteral("the file is truncated");
    }
    return {};
}

} // namespace

SchemeBitmapError::SchemeBitmapError(const QString& path, const QString& reason)
    : std::runtime_error(
          QStringLiteral("Unable to load the picture %1: %2").arg(path, reason).toStdString()),
      path_(path) {}

QString builtInBitmapPath(const QString& resourceName) {
    return QStringLiteral(":/bitmaps/%1.bmp").arg(resourceName);
}

namespace {

// A built-in picture's bytes where the program holds them, without a copy
// (the resources are stored unpacked); empty for a file on disk.
QByteArray builtInBytes(const QString& path) {
    if (!path.startsWith(QLatin1Char(':'))) {
        return {};
    }
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

QImage decodeBitmap(const QString& path, const QByteArray& bytes);

} // namespace

QImage readBitmapFile(const QString& path) {
    if (const QByteArray bytes = builtInBytes(path); !bytes.isEmpty()) {
        return decodeBitmap(path, bytes);
    }
    // Only a plain file (or a link to one) is read, opened without blocking:
    // a pipe would hold the game at open and a device such as /dev/zero
    // never ends. Only the bytes the file holds are allocated, up to the
    // decoder's limit.
    constexpr std::uintmax_t kLargestFile = std::uintmax_t{kAllocationLimitMb} * 1024 * 1024;
    std::optional<std::string> contents;
    try {
        contents = readWholeFile(QFile::encodeName(path).toStdString(), kLargestFile);
    } catch (const std::filesystem::filesystem_error& error) {
        const int code = error.code().value();
        throw SchemeBitmapError(path, code == EFBIG ? QStringLiteral("the file is too large")
                                      : code == EINVAL || code == EISDIR
                                          ? QStringLiteral("not a plain file")
                                          : QString::fromLocal8Bit(error.code().message()));
    }
    if (!contents) {
        throw SchemeBitmapError(path, QStringLiteral("the file does not exist"));
    }
    const QByteArray bytes(contents->data(), static_cast<qsizetype>(contents->size()));
    return decodeBitmap(path, bytes);
}

namespace {

QImage decodeBitmap(const QString& path, const QByteArray& bytes) {
    if (const QString fault = bmpLayoutFault(bytes); !fault.isEmpty()) {
        throw SchemeBitmapError(path, fault);
    }

    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Scheme pictures are BMP files. Only the BMP decoder sees them: a file
    // in another format under a .bmp name (a PNG claiming thousands of
    // pixels a side in a few hundred bytes) would otherwise reach every
    // image decoder Qt has, with their own ideas of memory and time.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        throw SchemeBitmapError(path, QStringLiteral("not a picture the game can read"));
    }
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > kMaxSchemeBitmapSide || size.height() > kMaxSchemeBitmapSide)) {
        throw SchemeBitmapError(path, QStringLiteral("the picture is too large (%1 x %2)")
                                          .arg(size.width())
                                          .arg(size.height()));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        throw SchemeBitmapError(path, reader.errorString());
    }
    return image;
}

} // namespace

QImage loadBuiltInBitmap(const QString& resourceName) {
    return readBitmapFile(builtInBitmapPath(resourceName));
}

QImage loadSchemeBitmap(const QString& schemeFolder, const QString& fileName,
                        const QString& resourceName) {
    if (const auto picture = loadOptionalSchemeBitmap(schemeFolder, fileName)) {
        return *picture;
    }
    return loadBuiltInBitmap(resourceName);
}

std::optional<QImage> loadOptionalSchemeBitmap(const QString& schemeFolder,
                                               const QString& fileName) {
    if (schemeFolder.isEmpty()) {
        return std::nullopt;
    }
    const QString path = schemeFilePath(schemeFolder, fileName);
    if (!QFileInfo::exists(path)) {
        return std::nullopt;
    }
    return readBitmapFile(path);
}

SessionBitmaps loadSessionBitmaps(const SchemeCatalogue& catalogue, int index) {
    const QString folder =
        index <= 0 ? QString() : QDir(catalogue.schemesFolder()).filePath(catalogue.currentName());
    return SessionBitmaps{
        loadSchemeBitmap(folder, QStringLiteral("digitals.bmp"), QStringLiteral("DigitalNumbers")),
        loadSchemeBitmap(folder, QStringLiteral("CorvishBtns.bmp"), QStringLiteral("CorvishBtns"))};
}

} // namespace vexley
