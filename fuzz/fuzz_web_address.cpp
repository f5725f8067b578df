// A scheme's web address, whatever it says: only an absolute http or https
// address with a host is ever handed to the desktop.

#include "fuzz/ini_profile.h"
#include "settings/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vexley::fuzz::check;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QUrl> url = vexley::safeWebAddress(text);
    if (!url) {
        return 0;
    }
    check(url->isValid() && !url->isRelative(), "an opened address is absolute");
    check(url->scheme() == QLatin1String("http") || url->scheme() == QLatin1String("https"),
          "an opened address is http or https");
    check(!url->host().isEmpty(), "an opened address names a host");
    // What the desktop's handler is given.
    const QByteArray handed = url->toEncoded();
    check(handed.startsWith("http://") || handed.startsWith("https://"),
          "the desktop is handed an http or https address");
    return 0;
}
