#include "ui/dialogs/statistics_page.h"

#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/dialogs/statistics_sheet.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/effect_on_press.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace vexley {

namespace {

constexpr int kPageWidth = 890;
constexpr int kPageHeight = 566;
constexpr int kButtonLeft = 14;
constexpr int kButtonTop = 58;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 32;
constexpr int kButtonStep = 38;
constexpr int kSheetLeft = 190;

} // namespace

TTableBuilderForm::TTableBuilderForm(TCorvishSession& session, QWidget* parent)
    : QDialog(parent), session_(session), shownGame_(session.LastGame) {
    setWindowTitle(tr("Current Session  Statistics"));
    setFixedSize(kPageWidth, kPageHeight);
    applyGameDialogLook(*this);

    heading_ = new QLabel(this);
    heading_->setFont(gameFont(GameFace::Arial, 19, true));
    heading_->setGeometry(kButtonLeft, 12, kPageWidth - 2 * kButtonLeft, 28);

    const QFont buttonFont = gameFont(GameFace::Arial, 13, true);
    games_ = new QButtonGroup(this);
    games_->setExclusive(true);
    for (int g = 0; g < kGameCount; ++g) {
        auto* button = new QPushButton(QString::fromUtf8(gameInfo(g).statsButton), this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setFont(buttonFont);
        button->setGeometry(kButtonLeft, kButtonTop + g * kButtonStep, kButtonWidth, kButtonHeight);
        games_->addButton(button, g);
    }
    connect(games_, &QButtonGroup::idClicked, this, &TTableBuilderForm::showGameStats);

    const int below = kButtonTop + kGameCount * kButtonStep + 18;
    resetButton_ = new QPushButton(tr("Reset All Stats"), this);
    resetButton_->setAutoDefault(false);
    resetButton_->setGeometry(kButtonLeft, below, kButtonWidth, kButtonHeight);
    closeButton_ = new QPushButton(tr("Close Form"), this);
    closeButton_->setDefault(true);
    closeButton_->setGeometry(kButtonLeft, below + kButtonStep + 8, kButtonWidth, kButtonHeight);
    for (QPushButton* button : {resetButton_, closeButton_}) {
        button->setFont(buttonFont);
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        playEffectOnLeftPress(button, session_, effect::Button);
    }
    connect(resetButton_, &QPushButton::clicked, this, &TTableBuilderForm::resetAllStats);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    sheet_ = new StatisticsSheet(this);
    sheet_->move(kSheetLeft, kButtonTop - 6);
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
    heading_->setText(model_.caption);
    for (int g = 0; g < kGameCount; ++g) {
        games_->button(g)->setEnabled(model_.buttonEnabled[static_cast<std::size_t>(g)]);
    }
    games_->button(game)->setChecked(true);
    sheet_->setModel(model_);
}

void TTableBuilderForm::resetAllStats() {
    session_.Stats.reset();
    accept();
}

} // namespace vexley
