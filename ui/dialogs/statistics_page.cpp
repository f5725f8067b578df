/*
 * Builds the statistics dialog and keeps it in step with the counters. The constructor lays out
 * the widgets once and fills in no figures; showEvent chooses the game, and showGameStats, also
 * reached by a click on a game button, rebuilds the model and hands it to the heading, the buttons
 * and the sheet. The session is held by reference and must outlive the dialog.
 */
#include "ui/dialogs/statistics_page.h"

#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/dialogs/statistics_sheet.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/effect_on_press.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace vexley {

namespace {

// `button`'s text as the button shows it whole; a name too long for it is
// cut short with an ellipsis, and its tool tip gives it whole.
void fitButtonText(QPushButton& button) {
    // The size hint is right only once the style has been applied, and the caller must have set
    // font and geometry before.
    button.ensurePolished();
    const int over = button.sizeHint().width() - button.width();
    if (over <= 0) {
        return;
    }
    const QString name = button.text();
    const QFontMetrics metrics(button.font());
    // Takes the overshoot off the text alone, since the padding does not shrink: a hint of 170 on
    // a button of 150 pixels leaves a name of 140 pixels room for 120.
    button.setText(
        metrics.elidedText(name, Qt::ElideRight, metrics.horizontalAdvance(name) - over));
    button.setToolTip(name);
}

} // namespace

TTableBuilderForm::TTableBuilderForm(TCorvishSession& session, QWidget* parent)
    : QDialog(parent), session_(session), shownGame_(session.LastGame) {
    const StatisticsLayout layout = statisticsLayout(gameCount());
    setWindowTitle(tr("Current Session  Statistics"));
    setFixedSize(kStatisticsPageSize);
    applyGameDialogLook(*this);

    heading_ = new QLabel(this);
    heading_->setFont(gameFont(GameFace::Arial, 19, true));
    heading_->setGeometry(layout.reset.left(), 12, width() - 2 * layout.reset.left(), 28);

    // The game buttons, on a transparent sheet in a column that scrolls
    // when they do not all fit.
    gameList_ = new QScrollArea(this);
    gameList_->setFrameShape(QFrame::NoFrame);
    gameList_->setGeometry(layout.gameList);
    gameList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gameList_->setVerticalScrollBarPolicy(layout.scrolls ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    column->setFixedSize(layout.gameButton(0).width(), layout.listHeight);
    gameList_->setWidget(column);
    // setWidget turns on the background fill of the widget it takes over, so the fills are
    // switched off after it.
    gameList_->viewport()->setAutoFillBackground(false);
    column->setAutoFillBackground(false);
    // One step of the scroll bar moves the column by one button, 38 pixels.
    gameList_->verticalScrollBar()->setSingleStep(layout.gameButton(1).top());

    const QFont buttonFont = gameFont(GameFace::Arial, 13, true);
    games_ = new QButtonGroup(this);
    games_->setExclusive(true);
    for (int g = 0; g < gameCount(); ++g) {
        auto* button = new QPushButton(QString::fromUtf8(gameInfo(g).statsButton), column);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setFont(buttonFont);
        button->setGeometry(layout.gameButton(g));
        fitButtonText(*button);
        // The game id doubles as the button's id, which idClicked passes straight to
        // showGameStats.
        games_->addButton(button, g);
    }
    connect(games_, &QButtonGroup::idClicked, this, &TTableBuilderForm::showGameStats);

    resetButton_ = new QPushButton(tr("Reset All Stats"), this);
    resetButton_->setAutoDefault(false);
    resetButton_->setGeometry(layout.reset);
    closeButton_ = new QPushButton(tr("Close Form"), this);
    closeButton_->setDefault(true);
    closeButton_->setGeometry(layout.close);
    for (QPushButton* button : {resetButton_, closeButton_}) {
        button->setFont(buttonFont);
    }
    // Runs after the last button is created, because the search finds only existing children; it
    // also reaches the game buttons inside the scrolled column.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        playEffectOnLeftPress(button, session_, effect::Button);
    }
    connect(resetButton_, &QPushButton::clicked, this, &TTableBuilderForm::resetAllStats);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    sheet_ = new StatisticsSheet(this);
    sheet_->move(layout.sheet);
}

QAbstractButton* TTableBuilderForm::gameButton(int game) const {
    return games_->button(game);
}

void TTableBuilderForm::showEvent(QShowEvent* event) {
    shownGame_ = openingGame(session_.Stats, session_.LastGame, shownGame_);
    showGameStats(shownGame_);
    QDialog::showEvent(event);
}

void TTableBuilderForm::showGameStats(int game) {
    shownGame_ = game;
    model_ = statisticsPage(session_.Stats, game);
    setWindowTitle(model_.caption);
    for (int g = 0; g < gameCount(); ++g) {
        games_->button(g)->setEnabled(model_.buttonEnabled[static_cast<std::size_t>(g)]);
    }
    // Checking from code does not emit idClicked, so this does not call the method again; the
    // exclusive group unchecks the previous button.
    games_->button(game)->setChecked(true);
    gameList_->ensureWidgetVisible(games_->button(game), 0, 0);
    heading_->setText(
        heading_->fontMetrics().elidedText(model_.caption, Qt::ElideRight, heading_->width()));
    sheet_->setModel(model_);
}

// Closes without rebuilding the model, which keeps the old figures until the next showing.
void TTableBuilderForm::resetAllStats() {
    session_.Stats.reset();
    accept();
}

} // namespace vexley
