/*
 * Shows the holds of a dealt hand in a table, with the player's choice marked and a verdict below.
 * The analysis runs once, in the constructor's initialiser list, and the widgets read its result
 * from model_; the hand and the held mask are copied from the request. The look, the table's
 * settings, fillTable and the final fixed size follow in that order, since the later steps measure
 * what the earlier ones set.
 */
#include "ui/game/dialogs/hand_analysis_dialog.h"

#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/game/dialogs/hand_analysis_model.h"
#include "ui/toolkit/card_labels.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/effect_on_press.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexley {

namespace {

// Columns from left to right: the place in 0, the cards in 1 to 5, then average win, cost and
// marks in 6, 7 and 8, nine in all.
constexpr int kCardColumns = kHandSize;
constexpr int kPlaceColumn = 0;
constexpr int kValueColumn = 1 + kCardColumns;
constexpr int kCostColumn = kValueColumn + 1;
constexpr int kMarksColumn = kCostColumn + 1;
constexpr int kColumnCount = kMarksColumn + 1;
constexpr int kRowHeight = 22;
constexpr int kVisibleRows = 16;

// The table's colours on the dialogs' navy.
const QColor kRed = dialog_colour::kRed;
const QColor kPlayerRowColour = dialog_colour::kMarkedRow;
const QColor kBestColour = dialog_colour::kGreen;
const QColor kCardRed(200, 0, 0); // on the white cards

// The five dealt cards as small cards, the player's held ones marked.
class DealtCards final : public QWidget {
  public:
    DealtCards(const std::array<Card, kHandSize>& cards, std::uint8_t held, QWidget* parent)
        : QWidget(parent), cards_(cards), held_(held) {
        // The 22 pixels under the cards hold the HELD label, 18 high and 2 below the card.
        setFixedHeight(kCardHeight + 22);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // 5 * 64 + 4 * 10 = 360 pixels, centred in whatever width the layout gives.
        const int total = kHandSize * kCardWidth + (kHandSize - 1) * kGap;
        int x = (width() - total) / 2;
        for (int k = 0; k < kHandSize; ++k, x += kCardWidth + kGap) {
            // Half a pixel in, the one-pixel outline falls on whole pixels and stays crisp under
            // antialiasing.
            const QRectF card(x + 0.5, 0.5, kCardWidth - 1, kCardHeight - 1);
            painter.setPen(QPen(QColor(90, 90, 90), 1));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(card, 6, 6);
            painter.setPen(isRedCard(cards_[k]) ? kCardRed : QColor(Qt::black));
            painter.setFont(gameFont(GameFace::Arial, 22, true));
            painter.drawText(card, Qt::AlignCenter, cardLabel(cards_[k]));
            // Bit k stands for card k, counted from 0 at the left: a mask of 5 (binary 00101)
            // marks the first and the third card.
            if (((held_ >> k) & 1u) != 0) {
                painter.setPen(dialog_colour::kGold);
                painter.setFont(gameFont(GameFace::Arial, 13, true));
                painter.drawText(QRectF(x, kCardHeight + 2, kCardWidth, 18), Qt::AlignCenter,
                                 QStringLiteral("HELD"));
            }
        }
    }

  private:
    static constexpr int kCardWidth = 64;
    static constexpr int kCardHeight = 76;
    static constexpr int kGap = 10;
    std::array<Card, kHandSize> cards_;
    std::uint8_t held_;
};

// A hold can carry several marks at once, such as "Best, Yours"; one with none gives an empty
// text.
QString marksOf(const HoldRow& row) {
    QStringList marks;
    if (row.best) {
        marks << QStringLiteral("Best");
    }
    if (row.player) {
        marks << QStringLiteral("Yours");
    }
    if (row.advisor) {
        marks << QStringLiteral("Advisor");
    }
    return marks.join(QStringLiteral(", "));
}

QTableWidgetItem* makeCell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // Enabled alone: the cell is drawn in its normal colours but can be neither selected nor
    // edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

HandAnalysisDialog::HandAnalysisDialog(TCorvishSession& session, const HandAnalysisRequest& request,
                                       QWidget* parent)
    : QDialog(parent), model_(analyseDealtHand(request)), playerHeld_(request.playerHeld),
      dealt_(request.dealt) {
    setWindowTitle(model_.title);
    // CustomizeWindowHint drops the default title bar hints, so the wanted ones are named one by
    // one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The look first: the table's frame and scroll bar are measured in it.
    applyGameDialogLook(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);

    auto* title = new QLabel(model_.title, this);
    title->setFont(gameFont(GameFace::Arial, 18, true));
    layout->addWidget(title);
    auto* bets =
        new QLabel(model_.betLine + QStringLiteral("; each hold with its average win for the "
                                                   "round, in credits, best first."),
                   this);
    bets->setFont(gameFont(GameFace::Arial, 12));
    layout->addWidget(bets);

    // An invalid hand is not drawn; the verdict's place then says why.
    if (model_.valid) {
        layout->addWidget(new DealtCards(dealt_, playerHeld_, this));
    }

    table_ = new QTableWidget(this);
    table_->setFont(gameFont(GameFace::Arial, 13));
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table_->horizontalHeader()->setFont(gameFont(GameFace::Arial, 13, true));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fillTable();
    layout->addWidget(table_);

    auto* verdict = new QLabel(
        model_.valid ? model_.verdict : tr("The dealt hand is not five different cards."), this);
    verdict->setFont(gameFont(GameFace::Arial, 15, true));
    // Red when the player's hold has a cost above zero, green otherwise.
    verdict->setStyleSheet(
        QStringLiteral("color: %1").arg((model_.playerCost > 0 ? kRed : kBestColour).name()));
    layout->addWidget(verdict);

    close_ = new QPushButton(tr("Close"), this);
    close_->setDefault(true);
    close_->setMinimumWidth(96);
    playEffectOnLeftPress(close_, session, effect::Button);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
    // Taken once every widget is in the layout, since the hint adds up their sizes.
    setFixedSize(sizeHint());

    // A negative row means there is no player's hold to bring into view.
    if (model_.playerRow >= 0) {
        table_->scrollToItem(table_->item(model_.playerRow, kPlaceColumn),
                             QAbstractItemView::PositionAtCenter);
    }
}

void HandAnalysisDialog::fillTable() {
    QStringList headers{tr("Place")};
    for (int k = 1; k <= kCardColumns; ++k) {
        headers << tr("Card %1").arg(k);
    }
    headers << tr("Average win") << tr("Against best") << tr("Marks");
    // The columns must exist before the labels are set, as labels beyond the column count are
    // dropped.
    table_->setColumnCount(kColumnCount);
    table_->setHorizontalHeaderLabels(headers);
    // One width per column, 712 pixels together; with the frame and the scroll bar added, the
    // columns fit without horizontal scrolling, which is switched off.
    const std::array<int, kColumnCount> widths{52, 56, 56, 56, 56, 56, 104, 108, 168};
    int tableWidth = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kColumnCount; ++c) {
        table_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        tableWidth += widths[static_cast<std::size_t>(c)];
    }
    // Header, 16 * 22 = 352 pixels of rows, and the frame above and below, so that sixteen whole
    // rows are in view.
    table_->setFixedSize(tableWidth, table_->horizontalHeader()->sizeHint().height() +
                                         kVisibleRows * kRowHeight + 2 * table_->frameWidth());

    table_->setRowCount(static_cast<int>(model_.rows.size()));
    QFont bold = table_->font();
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(model_.rows.size()); ++r) {
        const HoldRow& row = model_.rows[static_cast<std::size_t>(r)];
        table_->setItem(r, kPlaceColumn, makeCell(row.place, Qt::AlignCenter));
        for (int k = 0; k < kCardColumns; ++k) {
            // Cards keep their dealt position: with a mask of 3 the first two card columns are
            // filled and the other three stay blank.
            const bool held = ((row.mask >> k) & 1u) != 0;
            QTableWidgetItem* item =
                makeCell(held ? cardLabel(dealt_[k]) : QString(), Qt::AlignCenter);
            item->setForeground(isRedCard(dealt_[k]) ? kRed : dialog_colour::kText);
            table_->setItem(r, 1 + k, item);
        }
        table_->setItem(r, kValueColumn, makeCell(row.expectedText, Qt::AlignRight));
        table_->setItem(r, kCostColumn, makeCell(row.costText, Qt::AlignRight));
        table_->setItem(r, kMarksColumn, makeCell(marksOf(row), Qt::AlignLeft));
        // A second pass, since it needs the items of the whole row in place. A row can be both the
        // player's and the best, and then gets the background as well as the bold text.
        for (int c = 0; c < kColumnCount; ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (row.player) {
                item->setBackground(kPlayerRowColour);
            }
            if (row.best) {
                item->setFont(bold);
                // Columns 6 to 8 alone turn green; the cards keep the colours of their suits.
                if (c > kCardColumns) {
                    item->setForeground(kBestColour);
                }
            }
        }
    }
}

} // namespace vexley
