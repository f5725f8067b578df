#pragma once

// Cards as the player reads them everywhere in the game: the rank and the
// suit's symbol ("A♠", "10♥"), with hearts and diamonds in red where the
// text can take colour.

#include "engine/card.h"

#include <QColor>
#include <QString>

#include <array>

namespace vexley {

// "A♠", "10♥", "K♦"; "??" for a code that is no card.
QString cardLabel(Card card);

bool isRedCard(Card card);

// Five cards separated by single blanks.
QString handLabel(const std::array<Card, kHandSize>& cards);

// The cards of a dealt hand that `mask` holds (bit i = position i), in the
// order dealt, or "nothing" when every card is drawn again.
QString heldCardsLabel(const std::array<Card, kHandSize>& dealt, unsigned mask);

// Rich text of a label made by the functions above: every heart and diamond
// in `red`, everything else in the widget's own colour.
QString withRedSuits(const QString& cards, const QColor& red = QColor(255, 64, 64));

} // namespace vexley
