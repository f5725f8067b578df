/*
 * Shows the round history as a report for one of two spans, this session or all time. The
 * constructor takes the ledger once and builds the widgets; showSpan() then refills the headline,
 * figures, chart and mistakes from the scope of the chosen span. The radio buttons drive
 * showSpan() through their toggled signals, and a click on a mistake emits the full round record.
 * Saving as CSV reads the rounds of the chosen span from the history again, not from the ledger.
 */
#include "ui/trainer/session_report_dialog.h"

#include "engine/game_catalogue.h"
#include "history/history_csv.h"
#include "ui/toolkit/card_labels.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/trainer/bank_chart.h"
#include "ui/trainer/ledger_table.h"

#include <QChartView>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vexley {

namespace {

// Starts without rows; the fill methods set the row count. Callers change the selection, focus and
// column modes where a table needs others.
QTableWidget* makeTable(const QStringList& captions, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(captions.size()), parent);
    table->setHorizontalHeaderLabels(captions);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::StrongFocus);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row is shown: the tables are made high enough for them.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->verticalHeader()->hide();
    return table;
}

// Asks for the room every column needs to show its cells and caption whole:
// the columns sized to their contents as they are, the stretching ones each
// as wide as the widest of them. The dialog grows if it must.
void askRoomForColumns(QTableWidget* table) {
    QHeaderView* header = table->horizontalHeader();
    // The view's measure of its cells (the table's own override is protected).
    const QAbstractItemView* view = table;
    int fixed = 0;
    int widestStretching = 0;
    int stretching = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        const int needed =
            std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        if (header->sectionResizeMode(column) == QHeaderView::Stretch) {
            widestStretching = std::max(widestStretching, needed);
            ++stretching;
        } else {
            fixed += needed;
        }
    }
    // Stretching columns share the width equally, so each must be given the widest one's need.
    // Fixed columns of 80 and 60 and three stretching ones needing at most 110 ask for 140 + 330,
    // plus the frame on both sides.
    table->setMinimumWidth(fixed + stretching * widestStretching + 2 * table->frameWidth());
}

// The row must exist already, so the row count is set before this is called. The table owns the
// items and deletes the ones they replace.
void setRow(QTableWidget* table, int row, const QStringList& cells, Qt::Alignment alignment) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
}

// "1 round", "2 rounds", "1,250 rounds".
QString roundsText(std::int64_t rounds) {
    const QString count = QLocale().toString(static_cast<qlonglong>(rounds));
    return rounds == 1 ? QStringLiteral("%1 round").arg(count)
                       : QStringLiteral("%1 rounds").arg(count);
}

QString headlineText(const LedgerTotals& t) {
    if (t.rounds == 0) {
        return QStringLiteral("No rounds recorded yet.");
    }
    // Two standard deviations: a variance of 2,500 gives a spread of 100, so luck of -80 is within
    // it and -120 outside. Luck exactly on the limit counts as within.
    const double spread = 2 * std::sqrt(t.variance);
    const QString luck = std::abs(t.luck()) <= spread
                             ? QStringLiteral("within the draw's usual spread of ±%1")
                             : QStringLiteral("outside the draw's usual spread of ±%1");
    // The luck phrase has a %1 of its own, which is filled before it goes into the sentence. The
    // three-argument arg() replaces its markers in one pass and does not look for markers in the
    // inserted texts.
    return QStringLiteral("Your mistakes cost <b>%1</b> credits. Luck: <b>%2</b> credits, %3.")
        .arg(creditsText(t.skillCost()), creditsText(t.luck(), true),
             luck.arg(creditsText(spread)));
}

} // namespace

SessionReportDialog::SessionReportDialog(const RoundHistory& history, std::int64_t currentSession,
                                         QWidget* parent)
    : QDialog(parent), history_(history), ledger_(history.ledger(currentSession)) {
    setWindowTitle(QStringLiteral("Session Report"));
    resize(900, 760);
    applyGameDialogLook(*this);

    sessionButton_ = new QRadioButton(this);
    allTimeButton_ = new QRadioButton(this);
    auto* spans = new QHBoxLayout;
    spans->addWidget(sessionButton_);
    spans->addWidget(allTimeButton_);
    spans->addStretch();

    headline_ = new QLabel(this);
    // The headline marks its figures with <b>.
    headline_->setTextFormat(Qt::RichText);

    QStringList figureCaptions{QStringLiteral("Game")};
    figureCaptions << ledgerColumnCaptions();
    figures_ = makeTable(figureCaptions, this);
    // The figures are only read, so their rows take neither selection nor keyboard focus.
    figures_->setSelectionMode(QAbstractItemView::NoSelection);
    figures_->setFocusPolicy(Qt::NoFocus);
    // The game's names are never cut: their column is as wide as the longest.
    figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    chartView_ = new QChartView(this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(300);

    auto* mistakesCaption = new QLabel(
        QStringLiteral("Most expensive mistakes (click one to see the hand analysis):"), this);
    mistakes_ =
        makeTable({QStringLiteral("Round"), QStringLiteral("Game"), QStringLiteral("Dealt"),
                   QStringLiteral("You held"), QStringLiteral("Best hold"), QStringLiteral("Cost")},
                  this);
    // The game's name and table as wide as the longest; the round number
    // and the cost as wide as theirs; the cards share the rest.
    mistakes_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    mistakes_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mistakes_->horizontalHeader()->setSectionResizeMode(5, QHeaderView::ResizeToContents);
    // Keeps room for kShownMistakes rows even when fewer are filled in. With the vertical scroll
    // bar off, rows beyond the table's height would be out of sight.
    mistakes_->setMinimumHeight(mistakes_->horizontalHeader()->sizeHint().height() +
                                static_cast<int>(kShownMistakes) *
                                    mistakes_->verticalHeader()->defaultSectionSize() +
                                2 * mistakes_->frameWidth());
    // A table row is also the index into shownMistakes_, which fillMistakes() keeps in step; the
    // column does not matter.
    connect(mistakes_, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(shownMistakes_.size())) {
            Q_EMIT mistakeChosen(shownMistakes_[static_cast<std::size_t>(row)]);
        }
    });
    // Activating a cell, such as with Enter, is passed on as a click and so reaches the handler
    // above.
    connect(mistakes_, &QTableWidget::cellActivated, mistakes_, &QTableWidget::cellClicked);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role keeps the dialog open after a click, while the Close button arrives as
    // rejected.
    QPushButton* save =
        buttons->addButton(QStringLiteral("Save as CSV..."), QDialogButtonBox::ActionRole);
    connect(save, &QPushButton::clicked, this, &SessionReportDialog::askAndSaveCsv);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(spans);
    layout->addWidget(headline_);
    layout->addWidget(figures_);
    // The chart alone has a stretch factor, so it takes the spare height when the dialog grows.
    layout->addWidget(chartView_, 1);
    layout->addWidget(mistakesCaption);
    layout->addWidget(mistakes_);
    layout->addWidget(buttons);

    sessionButton_->setText(
        QStringLiteral("This session (%1)").arg(roundsText(ledger_.thisSession().total.rounds)));
    allTimeButton_->setText(
        QStringLiteral("All time (%1)").arg(roundsText(ledger_.allTime().total.rounds)));
    // Both connections must be made before the showSpan() call below: no button is checked yet, so
    // that call only checks one and relies on toggled to fill the report. A switch toggles both
    // buttons, and the one going off is ignored.
    connect(sessionButton_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showSpan(Span::ThisSession);
        }
    });
    connect(allTimeButton_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showSpan(Span::AllTime);
        }
    });
    // A new session without rounds opens on all time.
    showSpan(ledger_.thisSession().total.rounds > 0 ? Span::ThisSession : Span::AllTime);
}

const LedgerScope& SessionReportDialog::scope() const {
    return span_ == Span::ThisSession ? ledger_.thisSession() : ledger_.allTime();
}

void SessionReportDialog::showSpan(Span span) {
    span_ = span;
    QRadioButton* button = span == Span::ThisSession ? sessionButton_ : allTimeButton_;
    // Checking the button emits toggled, which calls this method again with the button now
    // checked. Returning here keeps the report from being filled twice, and the button always
    // agrees with span_.
    if (!button->isChecked()) {
        button->setChecked(true); // comes back here through toggled
        return;
    }
    headline_->setText(headlineText(scope().total));
    fillFigures();
    // setChart() hands the previous chart back to the caller, so it is deleted here, once the view
    // no longer uses it. On the first call this is the empty chart the view was made with.
    QChart* old = chartView_->chart();
    chartView_->setChart(makeBankChart(scope().chart));
    delete old;
    fillMistakes();
}

void SessionReportDialog::fillFigures() {
    const std::vector<LedgerRow> rows = ledgerRows(scope());
    figures_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        QStringList cells{rows[static_cast<std::size_t>(r)].name};
        cells << ledgerCells(rows[static_cast<std::size_t>(r)].totals);
        setRow(figures_, r, cells, Qt::AlignRight);
        // setRow() aligned the whole row right for the figures; the name goes back to the left.
        figures_->item(r, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QFont bold = figures_->font();
    bold.setBold(true);
    // The last row is the total, and ledgerRows() adds it even when no game has rounds, so the
    // index is never -1.
    for (int column = 0; column < figures_->columnCount(); ++column) {
        figures_->item(figures_->rowCount() - 1, column)->setFont(bold);
    }
    // The table is made exactly as high as its contents, since it cannot scroll: a header of 40, a
    // frame of 1 and three rows of 22 give 40 + 2 + 66 = 108.
    int height = figures_->horizontalHeader()->sizeHint().height() + 2 * figures_->frameWidth();
    for (int r = 0; r < figures_->rowCount(); ++r) {
        height += figures_->rowHeight(r);
    }
    figures_->setFixedHeight(height);
    // Measured last, because the widths depend on the new cells and the bold total.
    askRoomForColumns(figures_);
}

void SessionReportDialog::fillMistakes() {
    shownMistakes_.clear();
    for (const Mistake& mistake : scope().topMistakes) {
        // A mistake whose round the history does not return is left out. The row count therefore
        // comes from shownMistakes_, not topMistakes, and row r stays the round that a click on it
        // sends.
        if (std::optional<RoundRecord> round = history_.round(mistake.roundId)) {
            shownMistakes_.push_back(*round);
        }
    }
    mistakes_->setRowCount(static_cast<int>(shownMistakes_.size()));
    for (int r = 0; r < static_cast<int>(shownMistakes_.size()); ++r) {
        const RoundRecord& round = shownMistakes_[static_cast<std::size_t>(r)];
        // The catalogue is asked only for a valid id; a round with any other id is listed with its
        // pay table name alone.
        const std::string_view game =
            isValidGameId(round.gameId) ? gameInfo(round.gameId).catalogueName : "";
        setRow(mistakes_, r,
               {QString::number(round.id),
                QString::fromUtf8(game.data(), static_cast<qsizetype>(game.size())) +
                    QLatin1Char(' ') + QString::fromStdString(round.payTableName()),
                handLabel(round.dealt), heldCardsLabel(round.dealt, round.heldMask),
                heldCardsLabel(round.dealt, round.bestMask), creditsText(round.cost())},
               Qt::AlignLeft);
        mistakes_->item(r, 5)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    askRoomForColumns(mistakes_);
}

bool SessionReportDialog::saveCsv(const QString& path, QString& error) const {
    const std::vector<RoundRecord> rounds =
        span_ == Span::ThisSession ? history_.rounds(ledger_.currentSession()) : history_.rounds();
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an existing file as it was.
    QSaveFile file(path);
    // Text mode turns each '\n' into the platform's line end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    std::string text = roundCsvHeader() + '\n';
    for (const RoundRecord& round : rounds) {
        text += roundCsvLine(round);
        text += '\n';
    }
    // The result needs no check here: QSaveFile remembers a write error, and commit() then returns
    // false.
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void SessionReportDialog::askAndSaveCsv() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save as CSV"), QStringLiteral("vexley-rounds.csv"),
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!saveCsv(path, error)) {
        // Path and error go into one arg() call, so a "%2" within the path is not taken for a
        // marker.
        QMessageBox::warning(this, QStringLiteral("Save as CSV"),
                             QStringLiteral("The rounds could not be saved to %1:\n%2")
                                 .arg(QDir::toNativeSeparators(path), error));
    }
}

} // namespace vexley
