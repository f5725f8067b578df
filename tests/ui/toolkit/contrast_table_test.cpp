// Everything a player reads in the game's windows reads on its ground, and
// that ground is the game's, not the desktop's grey. Each row builds one thing
// the game shows (a button, a menu item, a tab, a scroll bar) in one state, as
// the game builds it, draws it and reads its text and ground colours off the
// picture; text must reach WCAG's 4.5:1, marks that are not text (a check
// mark, a bullet, a scroll bar's handle) 3:1.
//
// To add a row: a function that builds the widget and returns shownIn() of
// the part the player reads, and one line in kRows.

#include "resources/builtin_resources.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/game/dialogs/strategy_table_dialog.h"
#include "ui/game/screen/popup_qmenu.h"
#include "ui/menu/dialogs/bills_in_form.h"
#include "ui/menu/game_launcher.h"
#include "ui/menu/vexley_menu.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/trainer/session_report_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace vexley {
namespace {

constexpr double kText = 4.5;
constexpr double kMark = 3.0;

struct Shown {
    QColor text;
    QColor ground;
};

// The colours of `area` in `picture`: the ground is the colour most of it
// has; the text is the colour of the strokes' solid middles, of the colours
// drawn in more than a few pixels the one that stands out most from the
// ground (the strokes' smoothed rims are mixtures of the two). An area of one
// colour shows its ground as its text.
Shown coloursOf(const QImage& picture, const QRect& area) {
    constexpr int kSolid = 4;
    std::map<QRgb, int> counts;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y) | 0xff000000u];
        }
    }
    if (counts.empty()) {
        return {};
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    Shown shown{QColor::fromRgb(most->first), QColor::fromRgb(most->first)};
    for (const auto& [colour, count] : counts) {
        if (count >= kSolid && contrastRatio(QColor::fromRgb(colour), shown.ground) >
                                   contrastRatio(shown.text, shown.ground)) {
            shown.text = QColor::fromRgb(colour);
        }
    }
    return shown;
}

// The colours of `area` of `widget` (its own rectangle when empty) as its
// window shows them.
Shown shownIn(QWidget& widget, QRect area = {}) {
    QWidget& window = *widget.window();
    window.ensurePolished();
    const QImage picture = window.grab().toImage();
    const QRect inWidget = area.isEmpty() ? widget.rect() : area;
    return coloursOf(picture, inWidget.translated(widget.mapTo(&window, QPoint(0, 0))));
}

// The most common opaque colour of an icon as a button draws it.
QColor iconColour(const QIcon& icon, QSize size) {
    const QImage picture = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ++counts[picture.pixel(x, y)];
            }
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// A button's caption and, when it has one, its icon: whichever reads less.
Shown shownButton(QPushButton& button) {
    Shown shown = shownIn(button);
    if (!button.icon().isNull()) {
        const QColor icon = iconColour(button.icon(), button.iconSize());
        if (contrastRatio(icon, shown.ground) < contrastRatio(shown.text, shown.ground)) {
            shown.text = icon;
        }
    }
    return shown;
}

// --- The Session Report's Close button ---------------------------------------

// On the Linux desktop the platform theme gives dialog button boxes their
// stock icons (a dark ✕ on Close); the test's offscreen platform does not.
// While it lives, the application's style shows them as the desktop does.
class StockButtonIcons {
  public:
    StockButtonIcons() : name_(QApplication::style()->name()) {
        QApplication::setStyle(new Style(QStyleFactory::create(name_)));
    }
    ~StockButtonIcons() { QApplication::setStyle(name_); }
    StockButtonIcons(const StockButtonIcons&) = delete;
    StockButtonIcons& operator=(const StockButtonIcons&) = delete;

  private:
    class Style final : public QProxyStyle {
      public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                       ? 1
                       : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    QString name_;
};

Shown reportCloseButton(bool underMouse) {
    const StockButtonIcons desktop;
    QTemporaryDir dir;
    RoundHistory history(dir.filePath(QStringLiteral("history.sqlite")));
    SessionReportDialog report(history, 1);
    report.show();
    QPushButton* close = report.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    // The report is larger than the test's screen: the button is brought onto
    // it, and the pointer put on it or in the window's corner away from it.
    report.move(report.pos() - close->mapToGlobal(QPoint(0, 0)) + QPoint(20, 20));
    QApplication::processEvents();
    if (underMouse) {
        QTest::mouseMove(close);
    } else {
        QTest::mouseMove(&report, QPoint(1, 1));
    }
    QApplication::processEvents();
    test::saveShot(*close, underMouse ? "report-close-under-mouse" : "report-close");
    return shownButton(*close);
}

// --- Right-button menus ------------------------------------------------------

enum class Item { Caption, Highlighted, Mark, HighlightedMark };

QAction* actionCaptioned(QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text().remove(QLatin1Char('&')).startsWith(caption)) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inside = actionCaptioned(*action->menu(), caption)) {
                return inside;
            }
        }
    }
    return nullptr;
}

// The item's caption, or the mark at its left (a square as high as the item).
Shown shownItem(QMenu& top, const QString& caption, Item part) {
    QAction* action = actionCaptioned(top, caption);
    EXPECT_NE(action, nullptr) << caption.toStdString();
    if (action == nullptr) {
        return {};
    }
    QMenu& menu = *qobject_cast<QMenu*>(action->parent());
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    if (part == Item::Highlighted || part == Item::HighlightedMark) {
        menu.setActiveAction(action);
    }
    QRect area = menu.actionGeometry(action);
    if (part == Item::Mark || part == Item::HighlightedMark) {
        area.setWidth(area.height());
    }
    return shownIn(menu, area);
}

PopupEntry popupEntry(PopupItem item, const char* caption, bool enabled, bool checked,
                      std::vector<PopupEntry> submenu = {}) {
    return PopupEntry{.item = item,
                      .caption = QString::fromLatin1(caption),
                      .shortcut = shortcut::None,
                      .enabled = enabled,
                      .checked = checked,
                      .radio = false,
                      .submenu = std::move(submenu)};
}

// The game screen's menu with an item of each kind.
Shown gameScreenItem(const char* caption, Item part) {
    PopupEntry autoHold = popupEntry(PopupItem::AutoHold, "Auto Hold", true, true);
    autoHold.radio = true;
    PopupEntry normal = popupEntry(PopupItem::Normal, "Normal", true, false);
    normal.radio = true;
    QMenu menu;
    fillPopupMenu(menu, {popupEntry(PopupItem::InsertBills, "Insert Bills...", true, false),
                         popupEntry(PopupItem::HandAnalysis, "Hand Analysis...", false, false),
                         popupEntry(PopupItem::Sound, "Sound", true, true),
                         popupEntry(PopupItem::PlayingModes, "Playing Modes", true, false,
                                    {autoHold, normal})});
    return shownItem(menu, QString::fromLatin1(caption), part);
}

class NoGames final : public GameLauncher {
  public:
    bool hasGameScreen(int) const override { return false; }
    void playGame(int) override {}
};

// The menu screen's right-button menu as it pops up on a new session (no
// rounds yet: no statistics page; the sound on, fast credits off).
Shown menuScreenItem(TCorvishSession& session, const char* caption, Item part) {
    ensureBuiltinResources();
    NoGames launcher;
    TVexleyMenu window(session, launcher);
    const std::unique_ptr<QMenu> menu = window.makePopupMenu();
    return shownItem(*menu, QString::fromLatin1(caption), part);
}

// --- The insert-credits form --------------------------------------------------

template <typename Part> Shown insertCredits(Part part) {
    ensureBuiltinResources();
    TBillsInForm form([] {});
    form.show();
    return part(form);
}

// --- The Strategy Table (F9) -------------------------------------------------

Shown strategyTab(TCorvishSession& session, bool chosen) {
    TStrategyTable dialog(session);
    dialog.fill(StrategyGame::JacksOrBetter, false);
    dialog.show();
    QTabBar* tabs = dialog.findChild<QTabBar*>();
    EXPECT_TRUE(tabs != nullptr && tabs->isVisible());
    if (tabs == nullptr) {
        return {};
    }
    const int tab = chosen ? tabs->currentIndex() : 1 - tabs->currentIndex();
    return shownIn(*tabs, tabs->tabRect(tab));
}

Shown strategyScrollBar(TCorvishSession& session) {
    TStrategyTable dialog(session);
    dialog.fill(StrategyGame::JacksOrBetter, false);
    dialog.show();
    return shownIn(*dialog.list()->verticalScrollBar());
}

// The Legend button, or a line of the legend it opens.
Shown strategyLegend(TCorvishSession& session, bool button) {
    TStrategyTable dialog(session);
    dialog.fill(StrategyGame::JacksOrBetter, false);
    dialog.show();
    if (button) {
        return shownButton(*dialog.legendButton());
    }
    dialog.legendButton()->click();
    QLabel* line = dialog.legend()->findChild<QLabel*>();
    EXPECT_TRUE(line != nullptr && line->isVisible());
    return line == nullptr ? Shown{} : shownIn(*line);
}

// --- The table ----------------------------------------------------------------

struct ContrastRow {
    const char* name; // the test's name
    std::function<Shown(TCorvishSession&)> shown;
    double minimum;
};

void PrintTo(const ContrastRow& row, std::ostream* out) {
    *out << row.name;
}

const ContrastRow kRows[] = {
    {"ReportCloseButton", [](TCorvishSession&) { return reportCloseButton(false); }, kText},
    {"ReportCloseButtonUnderTheMouse", [](TCorvishSession&) { return reportCloseButton(true); },
     kText},

    {"GameMenuItem", [](TCorvishSession&) { return gameScreenItem("Insert Bills", Item::Caption); },
     kText},
    {"GameMenuItemHighlighted",
     [](TCorvishSession&) { return gameScreenItem("Insert Bills", Item::Highlighted); }, kText},
    {"GameMenuItemDisabled",
     [](TCorvishSession&) { return gameScreenItem("Hand Analysis", Item::Caption); }, kText},
    {"GameMenuCheckMark", [](TCorvishSession&) { return gameScreenItem("Sound", Item::Mark); },
     kMark},
    {"GameMenuCheckMarkHighlighted",
     [](TCorvishSession&) { return gameScreenItem("Sound", Item::HighlightedMark); }, kMark},
    {"GameMenuBullet", [](TCorvishSession&) { return gameScreenItem("Auto Hold", Item::Mark); },
     kMark},

    {"MenuScreenItem",
     [](TCorvishSession& s) { return menuScreenItem(s, "Insert Bills", Item::Caption); }, kText},
    {"MenuScreenItemHighlighted",
     [](TCorvishSession& s) { return menuScreenItem(s, "Insert Bills", Item::Highlighted); },
     kText},
    {"MenuScreenItemDisabled",
     [](TCorvishSession& s) { return menuScreenItem(s, "Statistics Page", Item::Caption); }, kText},
    {"MenuScreenCheckMark",
     [](TCorvishSession& s) { return menuScreenItem(s, "Sound", Item::Mark); }, kMark},
    {"MenuScreenEmptyBox",
     [](TCorvishSession& s) { return menuScreenItem(s, "Fast Credits", Item::Mark); }, kMark},

    {"InsertCreditsBillButton",
     [](TCorvishSession&) {
         return insertCredits([](TBillsInForm& form) { return shownButton(*form.billButton(4)); });
     },
     kText},
    {"InsertCreditsOkButton",
     [](TCorvishSession&) {
         return insertCredits([](TBillsInForm& form) { return shownButton(*form.okButton()); });
     },
     kText},
    {"InsertCreditsTotal",
     [](TCorvishSession&) {
         return insertCredits([](TBillsInForm& form) {
             for (QLabel* label : form.findChildren<QLabel*>()) {
                 if (label->text() == form.totalText()) {
                     return shownIn(*label);
                 }
             }
             ADD_FAILURE() << "no total shown";
             return Shown{};
         });
     },
     kText},

    {"StrategyTableChosenTab", [](TCorvishSession& s) { return strategyTab(s, true); }, kText},
    {"StrategyTableOtherTab", [](TCorvishSession& s) { return strategyTab(s, false); }, kText},
    {"StrategyTableScrollBar", [](TCorvishSession& s) { return strategyScrollBar(s); }, kMark},
    {"StrategyTableLegendButton", [](TCorvishSession& s) { return strategyLegend(s, true); },
     kText},
    {"StrategyTableLegend", [](TCorvishSession& s) { return strategyLegend(s, false); }, kText},
};

class ContrastTable : public test::DialogTest, public testing::WithParamInterface<ContrastRow> {};

// The desktop's own grounds: white and the light and middle greys, no hue.
bool desktopGrey(const QColor& colour) {
    return colour.hslSaturation() < 24 && colour.lightness() >= 96;
}

// Each reads, and on one of the game's grounds rather than the desktop's.
TEST_P(ContrastTable, ReadsOnItsGround) {
    const ContrastRow& row = GetParam();
    const Shown shown = row.shown(*session);
    EXPECT_GE(contrastRatio(shown.text, shown.ground), row.minimum)
        << shown.text.name().toStdString() << " on " << shown.ground.name().toStdString();
    EXPECT_FALSE(desktopGrey(shown.ground)) << shown.ground.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Look, ContrastTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ContrastRow>& info) {
                             return std::string(info.param.name);
                         });

// The Close button answers the mouse as the game's other buttons do.
TEST(ReportCloseButton, LightensUnderTheMouse) {
    installFontSubstitutions();
    EXPECT_NE(reportCloseButton(true).ground, reportCloseButton(false).ground);
}

} // namespace
} // namespace vexley
