#pragma once

// Loading the pictures of a scheme: a file in the scheme folder wins over
// the built-in picture of the same role. Scheme pictures come from outside
// the program, so each one is checked before it is decoded: a file that
// cannot be read, is damaged or is absurdly large raises SchemeBitmapError
// naming the file, which the program shows before going on.

#include "settings/scheme_catalogue.h"

#include <QImage>
#include <QString>

#include <optional>
#include <stdexcept>

namespace vexley {

class SchemeBitmapError : public std::runtime_error {
  public:
    SchemeBitmapError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }

  private:
    QString path_;
};

// Largest scheme picture accepted, per side; the built-in ones are all
// below 800 pixels.
inline constexpr int kMaxSchemeBitmapSide = 8192;

// The Qt resource path of a built-in picture: ":/bitmaps/<name>.bmp".
QString builtInBitmapPath(const QString& resourceName);

// Reads a picture file; throws SchemeBitmapError.
QImage readBitmapFile(const QString& path);

// The built-in picture; throws SchemeBitmapError when it is not built in.
QImage loadBuiltInBitmap(const QString& resourceName);

// The scheme folder's file when present, else the built-in picture. An
// empty folder means the built-in look. Throws SchemeBitmapError.
QImage loadSchemeBitmap(const QString& schemeFolder, const QString& fileName,
                        const QString& resourceName);

// A picture with no built-in counterpart (the side-column skins): nullopt
// under the built-in look or when the folder has no such file.
std::optional<QImage> loadOptionalSchemeBitmap(const QString& schemeFolder,
                                               const QString& fileName);

// The session's digit and button pictures.
struct SessionBitmaps {
    QImage digits;  // "digitals.bmp", else "DigitalNumbers"
    QImage buttons; // "CorvishBtns.bmp", else "CorvishBtns"
};

// The session's pictures for a list index: index <= 0 the built-in ones,
// otherwise from the folder of the current scheme. Throws SchemeBitmapError.
SessionBitmaps loadSessionBitmaps(const SchemeCatalogue& catalogue, int index);

} // namespace vexley
