#pragma once

// The names of a game's pay categories as the screen's boxes show them: the
// catalogue's name where it fits the box, else the category's short name,
// else its two-line caption, and in the end a smaller font.

#include "engine/game_rules.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace vexley {

struct FittedCaption {
    QStringList lines; // one or two lines
    QFont font;        // the box's font, or a smaller one where nothing fit
};

// The caption of category `category` in a side-panel row `width` pixels
// wide. The pair of Jacks or better always takes its two lines, "Pair of
// Jacks" over "or better".
FittedCaption panelCaption(const GameRules& rules, int category, const QFont& font, int width);

// The name of category `category` on the SEE PAYS page, one line of at most
// `width` pixels, in capitals but for the small words ("4 of a KIND").
FittedCaption payPageName(const GameRules& rules, int category, const QFont& font, int width);

// The SEE PAYS page's spelling of a name: capitals, "of", "a", "or" and
// "thru" in small letters.
QString payPageSpelling(const QString& name);

} // namespace vexley
