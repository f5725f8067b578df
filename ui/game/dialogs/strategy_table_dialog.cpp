/*
 * Shows a game's strategy as a ranked list, from a hand-made table or derived from the exact
 * analysis. The fill functions reset the stored state, set the title and lead to showHandMade or
 * showDerived, which rebuild the same list widget. showDerived is also the waiting view: with no
 * result yet it shows the progress bar and calls startDerivation, whose callback stores the result
 * and can call showDerived again. Switching tabs reuses what is stored. Showing or hiding the
 * order note or the legend has to be followed by layOut, which works out the list's height from
 * what stands below it.
 */
#include "ui/game/dialogs/strategy_table_dialog.h"

#include "engine/game_catalogue.h"
#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/game/dialogs/derived_list_job.h"
#include "ui/game/dialogs/strategy_card.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/effect_on_press.h"
#include "ui/toolkit/fit_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace vexley {

namespace {

constexpr int kClientWidth = 466;
constexpr int kClientHeight = 577;
constexpr QRect kHeadingArea{8, 8, 451, 24};
// The list's place at its longest: it runs down to the legend, the order
// note or the status line, whichever is shown highest (see layOut).
constexpr QRect kListArea{8, 77, 451, 432};
constexpr QSize kLegendSize{233, 109};
constexpr int kHeaderY = 58;
constexpr QRect kStatusArea{8, 514, 451, 20};
constexpr int kGap = 6;
constexpr int kStrategyButtonY = 542;

// Tab positions, which have to match the order of the addTab calls in the constructor.
constexpr int kHandMadeTab = 0;
constexpr int kDerivedTab = 1;

// A derived row as list lines: as a table row, with a name longer than 33
// places broken after its commas onto further lines, the value on the last.
QString derivedLines(int rank, const DerivedRow& row) {
    constexpr qsizetype kNameWidth = 33;
    QStringList parts;
    QString rest = QString::fromStdString(row.name);
    while (rest.size() > kNameWidth) {
        // The search starts at index 32, so a comma found there still fits into the 33 places. A
        // comma at index 20 gives a part of 21 characters, comma included, and the rest starts at
        // 22, past the space. With no comma a 40-character name splits into 32 and 8.
        const qsizetype comma = rest.lastIndexOf(QStringLiteral(", "), kNameWidth - 1);
        // Without a comma to break at, the word is broken.
        const qsizetype cut = comma > 0 ? comma + 1 : kNameWidth - 1;
        parts.append(rest.left(cut));
        rest = rest.mid(comma > 0 ? cut + 1 : cut);
    }
    parts.append(rest);
    const QString value = QString::number(row.value, 'f', 4).rightJustified(8);
    QStringList lines;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString number = i == 0 ? QString::number(rank).rightJustified(2) : QString(2, u' ');
        QString line = QStringLiteral("   ") + number + QStringLiteral("   ");
        if (i + 1 < parts.size()) {
            line += parts[i];
        } else {
            // The parts add up to kLineLength: 3 + 2 + 3 before the name, 33 for it, 2 spaces and
            // 8 for the value make 51. A change to one of them has to be carried into the
            // constants below, which place the column headings.
            line += parts[i].leftJustified(kNameWidth) + QStringLiteral("  ") + value;
        }
        lines.append(line);
    }
    return lines.join(u'\n');
}

// A row line: "   %2d   %-33s  %8.4f", 51 characters.
constexpr int kLineLength = 51;
constexpr int kRankColumn = 3; // the two rank digits
constexpr int kNameColumn = 8;

// The largest list face up to 14 pixels whose 51-character line fits beside
// the scroll bar; the design's 12-pixel "Terminal" is the floor.
QFont listFont(int textWidth) {
    for (int size = 14; size > 12; --size) {
        const QFont font = gameFont(GameFace::Terminal, size);
        if (QFontMetrics(font).horizontalAdvance(QString(kLineLength, u'0')) <= textWidth) {
            return font;
        }
    }
    return gameFont(GameFace::Terminal, 12);
}

QLabel* makeLabel(const QString& text, QWidget* parent, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->adjustSize();
    return label;
}

} // namespace

TStrategyTable::TStrategyTable(TCorvishSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(tr("Strategy Table"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    // The look first: the list's frame and scroll bar are measured in it.
    applyGameDialogLook(*this);

    heading_ = new QLabel(this);
    heading_->setFont(gameFont(GameFace::Arial, 18, true));
    heading_->setGeometry(kHeadingArea);
    tabs_ = new QTabBar(this);
    tabs_->addTab(tr("Strategy Table"));
    tabs_->addTab(tr("Derived List"));
    tabs_->setFont(gameFont(GameFace::Arial, 12, true));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->move(kListArea.x(), 32);
    tabs_->resize(tabs_->sizeHint());
    tabs_->hide();
    // Connected after the tabs are added: the first addTab makes its tab current and signals it,
    // and showTab would then run with no list widget and no table.
    connect(tabs_, &QTabBar::currentChanged, this, &TStrategyTable::showTab);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per item, the scroll bar counts rows, not pixels; setListHeight relies on this when it sets
    // a row number as the position.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setUniformItemSizes(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setGeometry(kListArea);
    // Applies the style now, since the frame width and scroll bar extent read next depend on it.
    list_->ensurePolished();

    const int frame = list_->frameWidth();
    const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    // The item delegate insets its text by the focus frame margin plus one pixel; the headings
    // need the same inset to stand over the text.
    const int textMargin =
        list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const QFont font = listFont(kListArea.width() - 2 * frame - scrollBar - 2 * textMargin);
    list_->setFont(font);
    const QFontMetrics metrics(font);
    lineHeight_ = metrics.height();

    // Column headings over the list's character columns.
    const QFont headerFont = gameFont(GameFace::Arial, 13, true);
    const int textLeft = kListArea.x() + frame + textMargin;
    const int advance = metrics.horizontalAdvance(u'0');
    auto* rank = makeLabel(tr("Rank"), this, headerFont);
    // Four advances from the text's left edge is the boundary between the two rank digits, at
    // columns 3 and 4, so the heading is centred on them.
    rank->move(textLeft + kRankColumn * advance + advance - rank->width() / 2, kHeaderY);
    makeLabel(tr("Name"), this, headerFont)->move(textLeft + kNameColumn * advance, kHeaderY);
    auto* value = makeLabel(tr("Expected Value"), this, headerFont);
    value->move(textLeft + kLineLength * advance - value->width(), kHeaderY);

    // Why a derived list's values rise here and there: shown with the
    // derived list, above its returns.
    orderNote_ = new QLabel(derivedListOrderNote(), this);
    orderNote_->setFont(gameFont(GameFace::Arial, 12));
    orderNote_->setStyleSheet(
        QStringLiteral("color: %1").arg(dialog_colour::kMuted.name(QColor::HexRgb)));
    orderNote_->setWordWrap(true);
    const int noteHeight = orderNote_->heightForWidth(kStatusArea.width());
    orderNote_->setGeometry(kStatusArea.x(), kStatusArea.top() - kGap / 2 - noteHeight,
                            kStatusArea.width(), noteHeight);
    orderNote_->hide();

    status_ = new QLabel(this);
    status_->setFont(gameFont(GameFace::Arial, 12));
    status_->setGeometry(kStatusArea);
    progress_ = new QProgressBar(this);
    progress_->setGeometry(kStatusArea);
    progress_->setRange(0, 100);
    progress_->setFormat(tr("Deriving the list from the exact analysis: %p%"));
    progress_->hide();

    legendButton_ = new QPushButton(tr("Legend"), this);
    legendButton_->setGeometry(30, kStrategyButtonY, 90, 25);
    legendButton_->setAutoDefault(false);
    saveCardButton_ = new QPushButton(tr("Save Strategy Card..."), this);
    saveCardButton_->setGeometry(146, kStrategyButtonY, 174, 25);
    saveCardButton_->setAutoDefault(false);
    saveCardButton_->setEnabled(false);
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setGeometry(346, kStrategyButtonY, 90, 25);
    closeButton_->setDefault(true);
    for (QPushButton* button : {legendButton_, saveCardButton_, closeButton_}) {
        playEffectOnLeftPress(button, session_, effect::Button);
    }
    connect(legendButton_, &QPushButton::clicked, this, [this] {
        if (legend_->isVisible()) {
            hideLegend();
        } else {
            showLegend();
        }
    });
    connect(saveCardButton_, &QPushButton::clicked, this, &TStrategyTable::chooseCardFile);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    buildLegend();
    layOut();
}

void TStrategyTable::buildLegend() {
    using namespace dialog_colour;
    // In the dialog's own colours: body text on the lists' deep navy inside
    // a gold edge, the two columns parted by a gold bar.
    legend_ = new QFrame(this);
    // The object names keep the style rules apart: a QLabel is a QFrame as well, so a plain QFrame
    // rule would put the gold edge round the labels too.
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setStyleSheet(QStringLiteral("QFrame#legend { background: %1; border: 2px solid %2; }"
                                          "QLabel { color: %3; background: transparent; }"
                                          "QFrame#legendBar { background: %2; }")
                               .arg(kDeepNavy.name(QColor::HexRgb), kGold.name(QColor::HexRgb),
                                    kText.name(QColor::HexRgb)));
    legend_->resize(kLegendSize);
    legend_->setCursor(Qt::PointingHandCursor);
    legend_->setToolTip(tr("Click to hide the legend"));
    legend_->installEventFilter(this);

    const QFont font = gameFont(GameFace::Arial, 12, true);
    const auto addColumn = [&](std::initializer_list<const char*> lines, int x) {
        int y = 6;
        for (const char* line : lines) {
            QLabel* label = makeLabel(tr(line), legend_, font);
            label->move(x, y);
            label->installEventFilter(this);
            y += 20;
        }
    };
    addColumn({"ST = Straight", "FL = Flush", "STFL = Straight Flush", "s = same suit"}, 10);
    addColumn({"T = Ten", "J = Jack", "Q = Queen", "K = King", "A = Ace"}, 162);

    auto* bar = new QFrame(legend_);
    bar->setObjectName(QStringLiteral("legendBar"));
    bar->setGeometry(146, 8, 2, kLegendSize.height() - 16);
    bar->installEventFilter(this);
    legend_->hide();
}

TStrategyTable::~TStrategyTable() = default;

void TStrategyTable::fill(StrategyGame game, bool altPayTable) {
    fillGame(gameRules(gameIdFor(game)), altPayTable);
}

// Shows this table alone: with rules_ null startDerivation has nothing to work from, and the
// hidden tabs offer no way to the derived view.
void TStrategyTable::fill(const StrategyTable& table) {
    job_.reset();
    derived_.reset();
    rules_ = nullptr;
    handMade_ = table;
    setTitle(QString::fromUtf8(gameInfo(gameIdFor(table.game)).catalogueName),
             QString::fromStdString(table.label()));
    tabs_->hide();
    showHandMade();
}

void TStrategyTable::fillGame(const GameRules& rules, bool altPayTable,
                              const std::optional<CustomPays>& customPays) {
    // The player's own table with the pays of a named one plays as that one
    // and, without a name of its own, is called by that one's.
    const std::optional<bool> named =
        customPays ? namedTableWithPays(rules.id, customPays->row) : std::optional(altPayTable);
    const std::string name = payRowName(rules.id, altPayTable, customPays);
    // Has to come before handMade_ is set, since it clears it. It also starts the derivation, so
    // the list may be ready by the time the player turns to its tab.
    fillDerived(rules, payRowInForce(rules.id, altPayTable, customPays),
                QStringLiteral("(%1)").arg(QString::fromStdString(name)));
    const std::optional<StrategyGame> game = strategyGameFor(rules.id);
    // Both have to hold: the game has a hand-made table and the pays are those of a named one. The
    // player's own pays that match no named table leave the derived list on its own.
    if (game && named) {
        handMade_ = strategyTable(*game, *named);
        // setCurrentIndex signals nothing when the tab is already current, so showHandMade is
        // called directly below; the blocker prevents a second run through showTab when the index
        // does change.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(kHandMadeTab);
        tabs_->show();
        showHandMade();
    }
}

// Dropping job_ lets startDerivation begin again for the new pays, as it returns at once while a
// job is set. The rules are kept by pointer and have to live on while the dialog uses them; the
// pay row is stored by value.
void TStrategyTable::fillDerived(const GameRules& rules, const PayTable& row,
                                 const QString& payTable) {
    job_.reset();
    derived_.reset();
    handMade_.reset();
    rules_ = &rules;
    derivedRow_ = row;
    setTitle(QString::fromUtf8(rules.name()), payTable);
    tabs_->hide();
    showDerived();
}

void TStrategyTable::setTitle(const QString& gameName, const QString& payTable) {
    gameName_ = gameName;
    payTable_ = payTable;
    setWindowTitle(tr("Strategy Table for %1 %2").arg(gameName, payTable));
    // A long name of the player's makes the heading smaller, never cut.
    const QString heading = QStringLiteral("%1 %2").arg(gameName, payTable);
    heading_->setFont(
        fontFitting(gameFont(GameFace::Arial, 18, true), heading, kHeadingArea.size()));
    heading_->setText(heading);
}

void TStrategyTable::showTab(int tab) {
    if (tab == kDerivedTab) {
        showDerived();
    } else {
        showHandMade();
    }
}

void TStrategyTable::showHandMade() {
    list_->clear();
    list_->setUniformItemSizes(true);
    // handMade_ has to be set here. fill and fillGame store it before they call this, and the tabs
    // that lead here are shown after that.
    const StrategyTable& table = *handMade_;
    for (int rank = 1; rank <= table.size(); ++rank) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(formatStrategyLine(rank, table.row(rank))), list_);
        item->setSizeHint(QSize(0, lineHeight_));
    }
    list_->setCurrentRow(-1);
    list_->clearSelection();
    list_->scrollToTop();
    progress_->hide();
    orderNote_->hide();
    status_->setText(tr("Holds in the advisor's order, best first; values in credits "
                        "returned per credit bet."));
    status_->show();
    saveCardButton_->setEnabled(false);
    layOut();
}

void TStrategyTable::showDerived() {
    list_->clear();
    list_->setUniformItemSizes(false); // long names take two lines
    orderNote_->show();
    layOut();
    // No result yet: the progress bar takes the status line's place, and the derivation's callback
    // comes back here with derived_ set. Returning to the tab while a job runs shows 0 until its
    // next report.
    if (!derived_) {
        status_->hide();
        progress_->setValue(0);
        progress_->show();
        saveCardButton_->setEnabled(false);
        startDerivation();
        return;
    }
    const DerivedStrategy& list = *derived_;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const DerivedRow& row = list.rows[i];
        const QString text = derivedLines(static_cast<int>(i) + 1, row);
        auto* item = new QListWidgetItem(text, list_);
        item->setSizeHint(QSize(0, lineHeight_ * static_cast<int>(text.count(u'\n') + 1)));
        item->setToolTip(tr("%1\nDecides %2 % of the deals")
                             .arg(QString::fromStdString(row.name))
                             .arg(row.share * 100.0, 0, 'f', 3));
    }
    list_->setCurrentRow(-1);
    list_->clearSelection();
    list_->scrollToTop();
    progress_->hide();
    // A list return of 0.9950 against 0.9954 reads 99.5000 %, 99.5400 % and 0.0400 points less.
    status_->setText(tr("List return %1 %, perfect play %2 % (%3 points less)")
                         .arg(list.listReturn * 100.0, 0, 'f', 4)
                         .arg(list.perfectReturn * 100.0, 0, 'f', 4)
                         .arg((list.perfectReturn - list.listReturn) * 100.0, 0, 'f', 4));
    status_->show();
    saveCardButton_->setEnabled(true);
}

void TStrategyTable::startDerivation() {
    // job_ stays set after the result is in, so one fill derives once, however often the tabs are
    // switched.
    if (job_ || rules_ == nullptr) {
        return;
    }
    // Both callbacks touch widgets, so they have to run on the user-interface thread. A share of
    // 0.376 is cut to 37 on the bar's scale of 0 to 100.
    job_ = std::make_unique<DerivedListJob>(
        *rules_, derivedRow_,
        [this](double share) { progress_->setValue(static_cast<int>(share * 100.0)); },
        [this](const DerivedStrategy& list) {
            derived_ = list;
            // While the hand-made tab is in front the result is just stored; showTab lists it
            // later from derived_.
            if (!tabs_->isVisible() || tabs_->currentIndex() == kDerivedTab) {
                showDerived();
            }
        });
}

bool TStrategyTable::saveStrategyCard(const QString& path) const {
    return derived_ && writeStrategyCard(path, gameName_, payTable_, *derived_);
}

void TStrategyTable::chooseCardFile() {
    QString name = QStringLiteral("Vexley %1 %2.pdf").arg(gameName_, payTable_);
    // "Jacks or Better (9/6)" becomes "Jacks or Better 9-6": a slash left in the name would be
    // read as a folder separator.
    name.remove(u'(').remove(u')').replace(u'/', u'-');
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Strategy Card"), QDir::home().filePath(name), tr("PDF files (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    if (!saveStrategyCard(path)) {
        QMessageBox::warning(this, tr("Save Strategy Card"),
                             tr("The strategy card could not be written to %1.").arg(path));
    }
}

void TStrategyTable::showEvent(QShowEvent* event) {
    // The dialog opens with the legend closed, and the list gets back its room through layOut.
    hideLegend();
    // The Close button takes the focus: a list that took it would make its
    // first row the current one, and no row is chosen until the player
    // picks one.
    closeButton_->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

bool TStrategyTable::eventFilter(QObject* watched, QEvent* event) {
    // The legend, its labels and its bar hide the legend when pressed.
    if (event->type() == QEvent::MouseButtonPress && legend_->isVisible()) {
        session_.PlayEffect(effect::Action);
        hideLegend();
        // Swallowed, so the press goes no further. `watched` is not checked, because the filter is
        // installed on the legend's own parts alone.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TStrategyTable::showLegend() {
    legend_->show();
    legend_->raise();
    layOut();
}

void TStrategyTable::hideLegend() {
    legend_->hide();
    layOut();
}

// Edges are inclusive pixel rows. With neither note nor legend the list ends at 514 - 6 = 508 and
// is 508 - 77 + 1 = 432 high, the height of kListArea. An open legend then starts at 508 - 109 + 1
// = 400, and the list ends at 394 with 318 pixels.
void TStrategyTable::layOut() {
    // From the bottom up: the status line, the order note while the
    // derived list is shown, the legend while it is open, then the list.
    int bottom = kStatusArea.top() - kGap;
    // isHidden() tells whether the label itself was hidden; isVisible() would be false until the
    // dialog is on the screen, and this already runs from the constructor and the fill functions.
    if (!orderNote_->isHidden()) {
        bottom = orderNote_->geometry().top() - kGap;
    }
    if (!legend_->isHidden()) {
        legend_->move(kListArea.x(), bottom - kLegendSize.height() + 1);
        bottom = legend_->geometry().top() - kGap;
    }
    setListHeight(bottom - kListArea.top() + 1);
}

void TStrategyTable::setListHeight(int height) {
    const int frame = 2 * list_->frameWidth();
    // Whole-number division drops the part row: 318 pixels with a frame of 2 and 14-pixel lines
    // give 22 rows and a list of 310, and the rest stays blank.
    const int rows = (height - frame) / lineHeight_;
    list_->resize(kListArea.width(), rows * lineHeight_ + frame);
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty()) {
        // Puts the selected row half a page down: row 40 with 22 rows to the page sets the top to
        // 29. Near the start this would fall below 0, hence the clamp.
        const int top = list_->row(selected.front()) - (height / lineHeight_) / 2;
        list_->verticalScrollBar()->setValue(std::max(0, top));
    }
}

} // namespace vexley
