/*
 * Turns card codes into text and colours that text afterwards. Hand labels are built from single
 * card labels joined by blanks, and withRedSuits() relies on that form: it splits at the blanks
 * and looks at the last character of each word.
 */
#include "ui/toolkit/card_labels.h"

#include <QStringList>

namespace vexley {

namespace {

// Indexed by suitOf(), so the order must match the suit constants.
const QChar kSuitSymbols[kSuitCount] = {QChar(0x2665), QChar(0x2666), QChar(0x2663), QChar(0x2660)};
constexpr const char* kRanks[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                    "8", "9", "10", "J", "Q", "K"};

bool endsInRedSuit(const QString& word) {
    return word.endsWith(kSuitSymbols[suit::Hearts]) || word.endsWith(kSuitSymbols[suit::Diamonds]);
}

} // namespace

QString cardLabel(Card card) {
    // Checked before the table lookups, which an invalid code could overrun.
    if (!isValidCard(card)) {
        return QStringLiteral("??");
    }
    return QString::fromLatin1(kRanks[rankOf(card)]) + kSuitSymbols[suitOf(card)];
}

bool isRedCard(Card card) {
    return isValidCard(card) && (suitOf(card) == suit::Hearts || suitOf(card) == suit::Diamonds);
}

QString handLabel(const std::array<Card, kHandSize>& cards) {
    // A mask with every position set: five cards give 31, binary 11111.
    return heldCardsLabel(cards, (1u << kHandSize) - 1);
}

QString heldCardsLabel(const std::array<Card, kHandSize>& dealt, unsigned mask) {
    QStringList held;
    for (int j = 0; j < kHandSize; ++j) {
        if (((mask >> j) & 1u) != 0) {
            held << cardLabel(dealt[static_cast<std::size_t>(j)]);
        }
    }
    return held.isEmpty() ? QStringLiteral("nothing") : held.join(u' ');
}

QString withRedSuits(const QString& cards, const QColor& red) {
    QStringList words = cards.split(u' ');
    for (QString& word : words) {
        // Escaped before the span is added, or the span's own markup would be escaped too.
        word = word.toHtmlEscaped();
        if (endsInRedSuit(word)) {
            word = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(red.name(), word);
        }
    }
    return words.join(u' ');
}

} // namespace vexley
