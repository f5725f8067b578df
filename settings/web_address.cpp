#include "settings/web_address.h"

namespace vexley {

std::optional<QUrl> safeWebAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    // Blanks and control characters inside an address are never part of a
    // web page's address; a strict parse refuses them instead of escaping.
    for (const QChar c : trimmed) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            return std::nullopt;
        }
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return std::nullopt;
    }
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return std::nullopt;
    }
    return url;
}

} // namespace vexley
