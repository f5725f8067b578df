#pragma once

// The words of the game help's three pages, as rich text for the page's
// body: white paragraphs with key and button names in yellow, and notes in
// italics.

#include <QString>

namespace vexley {

QString gameHelpPageText(int page);

} // namespace vexley
