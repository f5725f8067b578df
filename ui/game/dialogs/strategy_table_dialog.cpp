#include "ui/game/dialogs/strategy_table_dialog.h"

#include "engine/game_catalogue.h"
#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/effect_on_press.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vexley {

namespace {

constexpr int kClientWidth = 466;
constexpr int kClientHeight = 537;
constexpr QRect kListArea{8, 77, 451, 412};
constexpr int kListHeightWithLegend = 340;
constexpr QRect kLegendArea{8, 423, 233, 109};
constexpr int kHeaderY = 58;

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
    heading_->setGeometry(kListArea.x(), 8, kListArea.width(), 24);
    auto* note = makeLabel(tr("Holds in the advisor's order, best first; values in credits "
                              "returned per credit bet."),
                           this, gameFont(GameFace::Arial, 12));
    note->move(kListArea.x(), 34);

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setUniformItemSizes(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setGeometry(kListArea);
    list_->ensurePolished();

    const int frame = list_->frameWidth();
    const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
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
    rank->move(textLeft + kRankColumn * advance + advance - rank->width() / 2, kHeaderY);
    makeLabel(tr("Name"), this, headerFont)->move(textLeft + kNameColumn * advance, kHeaderY);
    auto* value = makeLabel(tr("Expected Value"), this, headerFont);
    value->move(textLeft + kLineLength * advance - value->width(), kHeaderY);

    legendButton_ = new QPushButton(tr("Legend"), this);
    legendButton_->setGeometry(106, 502, 75, 25);
    legendButton_->setAutoDefault(false);
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setGeometry(293, 502, 75, 25);
    closeButton_->setDefault(true);
    for (QPushButton* button : {legendButton_, closeButton_}) {
        playEffectOnLeftPress(button, session_, effect::Button);
    }
    connect(legendButton_, &QPushButton::clicked, this, &TStrategyTable::showLegend);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    buildLegend();
    setListHeight(kListArea.height());
}

void TStrategyTable::buildLegend() {
    legend_ = new QFrame(this);
    legend_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    legend_->setLineWidth(2);
    legend_->setAutoFillBackground(true);
    legend_->setGeometry(kLegendArea);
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
    bar->setGeometry(146, 4, 3, 101);
    bar->setAutoFillBackground(true);
    QPalette black = bar->palette();
    black.setColor(QPalette::Window, Qt::black);
    bar->setPalette(black);
    bar->installEventFilter(this);
    legend_->hide();
}

void TStrategyTable::fill(StrategyGame game, bool altPayTable) {
    fill(strategyTable(game, altPayTable));
}

void TStrategyTable::fill(const StrategyTable& table) {
    const QString name = QString::fromUtf8(gameInfo(gameIdFor(table.game)).catalogueName);
    const QString label = QString::fromStdString(table.label());
    setWindowTitle(tr("Strategy Table for %1 %2").arg(name, label));
    heading_->setText(QStringLiteral("%1 %2").arg(name, label));

    list_->clear();
    for (int rank = 1; rank <= table.size(); ++rank) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(formatStrategyLine(rank, table.row(rank))), list_);
        item->setSizeHint(QSize(0, lineHeight_));
    }
    list_->setCurrentRow(-1);
    list_->clearSelection();
    list_->scrollToTop();
}

void TStrategyTable::showEvent(QShowEvent* event) {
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
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TStrategyTable::showLegend() {
    legend_->show();
    legend_->raise();
    setListHeight(kListHeightWithLegend);
}

void TStrategyTable::hideLegend() {
    legend_->hide();
    setListHeight(kListArea.height());
}

void TStrategyTable::setListHeight(int height) {
    const int frame = 2 * list_->frameWidth();
    const int rows = (height - frame) / lineHeight_;
    list_->resize(kListArea.width(), rows * lineHeight_ + frame);
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty()) {
        const int top = list_->row(selected.front()) - (height / lineHeight_) / 2;
        list_->verticalScrollBar()->setValue(std::max(0, top));
    }
}

} // namespace vexley
