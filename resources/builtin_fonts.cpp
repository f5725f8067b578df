#include "resources/builtin_fonts.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Lato Black"), QStringLiteral("Lato")});
    QFont::insertSubstitutions(QStringLiteral("Arial Rounded MT Bold"),
                               {QStringLiteral("Comfortaa"), QStringLiteral("Lato")});
    QFont::insertSubstitutions(QStringLiteral("Readout"),
                               {QStringLiteral("DSEG7 Classic"), QStringLiteral("DSEG7 Modern")});
}
