#pragma once

// The menu's look under a scheme: its six pictures, its colours, the banner
// text and the web area. A look is loaded whole before anything on the screen
// changes, so a scheme with one unreadable picture leaves the menu as it was.

#include "settings/scheme_catalogue.h"
#include "settings/scheme_data.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

namespace vexley {

struct MenuLook {
    QImage credits;   // "credits.bmp" / "Credits1": beside the credit meter
    QImage infoArea;  // "infoarea.bmp" / "InfoArea": the bottom panel, stretched
    QImage logos;     // "Games.bmp" / "GameTyps": the nine game logos
    QImage values;    // "BetValue.bmp" / "Value": the three credit values
    QImage suiteName; // "3plabel.bmp" / "SuiteName": the game's name
    QImage picker;    // "GmPicker.bmp" / "Picker1": the frame around the chosen logo

    QString bannerText;
    QColor exitPanelColour{128, 0, 0};
    QColor exitFontColour{255, 0, 0};
    bool labelsShown = false;
    // The labels' colour when the scheme sets one; otherwise they keep theirs.
    std::optional<QColor> labelColour;
    bool creditBorder = true;

    // The web area of the bottom panel: the built-in look places it over the
    // right end of the panel with the maker's address; a scheme places it
    // where it likes. An address that is not a web page's disables it, and a
    // disabled area shows no hint.
    bool webAreaEnabled = false;
    QRect webAreaRect;
    std::optional<QUrl> webAddress;
    QString webHint;
};

// The maker's site, opened by both web areas under the built-in look.
QUrl builtInWebAddress();
inline const QString kBuiltInWebHint = QStringLiteral("Visit Orvane's Offical Website");
inline constexpr QRect kBuiltInWebArea{621, 62, 154, 70};

// The banner's text when the scheme gives none.
QString builtInBannerText();

// A colour of a scheme file (0x00BBGGRR) as a QColor.
QColor schemeColour(Colour value);

// Loads the look of list entry `index` (<= 0: the built-in look) of the
// catalogue. Throws SchemeBitmapError naming the picture that could not be
// read.
MenuLook loadMenuLook(const SchemeCatalogue& catalogue, int index);

// The caption of list entry `index` in the Scheme submenu: "default" for the
// built-in look, else the scheme's "Name" or its folder name.
QString schemeMenuCaption(const SchemeCatalogue& catalogue, int index);

} // namespace vexley
