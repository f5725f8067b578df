#pragma once

// The addresses the menu's web areas may open. An address comes from a
// scheme's "Scheme.ini", which is outside input: only an absolute http or
// https address with a host is handed to the desktop, so a scheme cannot make
// the game open a local file, run a program's URL handler or reach anything
// but a web page.

#include <QString>
#include <QUrl>

#include <optional>

namespace vexley {

// The address as a URL when it is an absolute http or https address with a
// host (surrounding blanks ignored); nothing for any other text.
std::optional<QUrl> safeWebAddress(const QString& text);

} // namespace vexley
