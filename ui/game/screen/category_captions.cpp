/*
 * Chooses the words and font for a pay category so that they suit a box of given width. Both
 * naming functions try the candidates in order with the box's own font and shrink the font of the
 * short name as a last resort. The side panel may also use a two-line caption, while the pay page
 * keeps to one line and respells each name before measuring it.
 */
#include "ui/game/screen/category_captions.h"

#include "engine/category_labels.h"
#include "ui/toolkit/fit_text.h"

#include <QFontMetrics>

namespace vexley {

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

bool fits(const QFontMetrics& metrics, const QString& line, int width) {
    return metrics.horizontalAdvance(line) <= width;
}

} // namespace

FittedCaption panelCaption(const GameRules& rules, int category, const QFont& font, int width) {
    const CategoryLabels labels = categoryLabels(rules, category);
    // This pair returns before anything is measured, so its two lines are used whatever the width.
    if (rules.kindOf(category) == HandKind::HighPair && labels.caption.lineCount == 2) {
        return {{text(labels.caption.lines[0]), text(labels.caption.lines[1]).toLower()}, font};
    }
    const QFontMetrics metrics(font);
    for (const std::string_view name : {labels.full, labels.shortName}) {
        if (fits(metrics, text(name), width)) {
            return {{text(name)}, font};
        }
    }
    // One line that is too wide rules out the whole caption.
    if (labels.caption.lineCount == 2) {
        const QStringList lines{text(labels.caption.lines[0]), text(labels.caption.lines[1])};
        if (fits(metrics, lines[0], width) && fits(metrics, lines[1], width)) {
            return {lines, font};
        }
    }
    const QString shortName = text(labels.shortName);
    return {{shortName}, fontFitting(font, shortName, QSize(width, 0))};
}

QString payPageSpelling(const QString& name) {
    QStringList words = name.split(QLatin1Char(' '));
    for (QString& word : words) {
        // The comparison is case-sensitive: "4 of a Kind" becomes "4 of a KIND", but "Of" would
        // become "OF".
        const bool small = word == QLatin1String("of") || word == QLatin1String("a") ||
                           word == QLatin1String("or") || word == QLatin1String("thru");
        if (!small) {
            word = word.toUpper();
        }
    }
    return words.join(QLatin1Char(' '));
}

FittedCaption payPageName(const GameRules& rules, int category, const QFont& font, int width) {
    const CategoryLabels labels = categoryLabels(rules, category);
    const QFontMetrics metrics(font);
    for (const std::string_view name : {labels.full, labels.shortName}) {
        // Capitals are usually wider, so the respelled name is the one to measure.
        const QString spelled = payPageSpelling(text(name));
        if (fits(metrics, spelled, width)) {
            return {{spelled}, font};
        }
    }
    const QString spelled = payPageSpelling(text(labels.shortName));
    return {{spelled}, fontFitting(font, spelled, QSize(width, 0))};
}

} // namespace vexley
