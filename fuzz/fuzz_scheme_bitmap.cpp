// A scheme picture file, whatever it holds: it decodes into a picture no
// larger than a scheme picture may be, or is refused with a message naming
// the file; never a crash, a hang or a huge allocation.

#include "fuzz/ini_profile.h"
#include "fuzz/scratch_file.h"
#include "settings/scheme_bitmaps.h"

#include <QGuiApplication>
#include <QString>

namespace {

using vexley::fuzz::check;

} // namespace

// The game decodes its pictures with a running application, which also keeps
// Qt's image format plugins loaded between pictures.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vexley::fuzz::ScratchFile scratch("3pimage.bmp");
    scratch.store(std::string_view(reinterpret_cast<const char*>(data), size));
    const QString path = QString::fromStdString(scratch.path().string());
    try {
        const QImage image = vexley::readBitmapFile(path);
        check(!image.isNull(), "a picture that is not refused has pixels");
        check(image.width() <= vexley::kMaxSchemeBitmapSide &&
                  image.height() <= vexley::kMaxSchemeBitmapSide,
              "a picture is never larger than a scheme picture may be");
    } catch (const vexley::SchemeBitmapError& error) {
        check(error.path() == path, "the message names the file");
    }
    return 0;
}
