/*
 * Lets the player edit a pay table in widgets that mirror a PayTableModel and shows the table's
 * counted figures beside it. A change of pays goes into the model first; tableChanged then
 * rewrites the widgets from the model and starts a delay, after which countNow hands the row to
 * the counter and showFigures receives the answer. A change of name refreshes the widgets only,
 * since the figures depend on the pays alone. The showing_ flag separates the player's changes
 * from the dialog's own, and the model remains the one source for what the widgets show.
 */
#include "ui/game/dialogs/pay_table_dialog.h"

#include "engine/custom_pays.h"
#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/game/dialogs/pay_figures_counter.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/effect_on_press.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace vexley {

namespace {

QLabel* headingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(gameFont(GameFace::Arial, 13, true));
    label->setStyleSheet(QStringLiteral("color: %1").arg(dialog_colour::kGold.name()));
    return label;
}

QLabel* figureLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(gameFont(GameFace::Arial, 20, true));
    return label;
}

} // namespace

PayTableDialog::PayTableDialog(TCorvishSession& session, int gameId, const CustomPays& inForce,
                               QWidget* parent)
    : QDialog(parent), model_(gameId, inForce) {
    setWindowTitle(model_.title());
    // CustomizeWindowHint turns off the default title bar hints, so the window has only the ones
    // named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    applyGameDialogLook(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);

    auto* title = new QLabel(model_.title(), this);
    title->setFont(gameFont(GameFace::Arial, 18, true));
    layout->addWidget(title);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    columns->addWidget(buildPays(), 0, Qt::AlignTop);
    columns->addWidget(buildChoices(), 0, Qt::AlignTop);
    layout->addLayout(columns);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(96);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setMinimumWidth(96);
    playEffectOnLeftPress(ok_, session, effect::Button);
    playEffectOnLeftPress(cancel_, session, effect::Button);
    // showModel already disables the button for a table that cannot be played; the test here keeps
    // accept tied to the model itself.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (model_.playable()) {
            accept();
        }
    });
    // The edits live in the dialog's own copy of the table, so rejecting leaves the caller's table
    // untouched.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    // Each start of this single-shot timer begins the wait again, so only the last of several
    // quick changes leads to a count.
    countDelay_ = new QTimer(this);
    countDelay_->setSingleShot(true);
    countDelay_->setInterval(kCountDelayMs);
    connect(countDelay_, &QTimer::timeout, this, &PayTableDialog::countNow);
    counter_ = std::make_unique<PayFiguresCounter>(
        gameId,
        [this](const PayTable& row, const PayRowFigures& figures) { showFigures(row, figures); });

    // Both calls need every widget, the timer and the counter to exist, so they come after all the
    // building. The first count starts without the delay, and the size is fixed once the texts are
    // in place.
    showModel();
    countNow();
    setFixedSize(sizeHint());
}

// The counter goes before the widgets it writes to.
PayTableDialog::~PayTableDialog() = default;

QWidget* PayTableDialog::buildPays() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->addWidget(headingLabel(tr("Hand"), box), 0, 0);
    grid->addWidget(headingLabel(tr("Pays per coin"), box), 0, 1);
    int row = 1;
    // The map keyed by category lets showModel find each box again, whatever grid row it stands
    // in.
    for (const int category : model_.categories()) {
        grid->addWidget(new QLabel(model_.categoryName(category), box), row, 0);
        auto* pay = new QSpinBox(box);
        pay->setRange(0, kMaxCustomPay);
        pay->setAlignment(Qt::AlignRight);
        pay->setFixedWidth(96);
        pay->setAccessibleName(model_.categoryName(category));
        // Setting a box from showModel also raises this signal; the flag lets only the player's
        // changes through to the model.
        connect(pay, &QSpinBox::valueChanged, this, [this, category](int value) {
            if (!showing_) {
                model_.setPay(category, value);
                tableChanged();
            }
        });
        payBoxes_[category] = pay;
        grid->addWidget(pay, row, 1);
        if (model_.isRoyal(category)) {
            auto* note = new QLabel(PayTableModel::royalBonusNote(), box);
            note->setStyleSheet(QStringLiteral("color: %1").arg(dialog_colour::kGold.name()));
            grid->addWidget(note, row, 2);
            pay->setToolTip(tr("Pays per coin with 1 to 4 coins bet"));
        }
        ++row;
    }
    return box;
}

QWidget* PayTableDialog::buildChoices() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    column->addWidget(headingLabel(tr("Published table"), box));
    presets_ = new QComboBox(box);
    for (int i = 0; i < static_cast<int>(model_.presets().size()); ++i) {
        presets_->addItem(model_.presetCaption(i));
    }
    // This extra entry comes after the presets, so its index equals their number. It stands for
    // pays that match no preset.
    presets_->addItem(tr("Your own pays"));
    presets_->setMinimumWidth(230);
    // The activated signal comes only from a choice by the player, not from setCurrentIndex, so
    // showModel needs no guard here. The extra last entry has no preset behind it and leaves the
    // pays alone.
    connect(presets_, &QComboBox::activated, this, [this](int index) {
        if (index < static_cast<int>(model_.presets().size())) {
            model_.choosePreset(index);
            tableChanged();
        }
    });
    column->addWidget(presets_);

    column->addSpacing(8);
    column->addWidget(headingLabel(tr("Name"), box));
    name_ = new QLineEdit(box);
    name_->setMaxLength(static_cast<int>(kMaxCustomNameLength));
    // Only a name the player gave goes into the field as text; a name taken from the pays appears
    // as the placeholder instead.
    if (model_.nameTyped()) {
        name_->setText(QString::fromStdString(model_.name()));
    }
    // textEdited is silent when the program sets or clears the text, so showModel can empty the
    // field without calling setName.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.setName(text.toStdString());
        showModel();
    });
    column->addWidget(name_);

    column->addSpacing(14);
    column->addWidget(headingLabel(tr("Return with perfect play, 5 coins"), box));
    return_ = figureLabel(box);
    column->addWidget(return_);
    column->addSpacing(6);
    column->addWidget(headingLabel(tr("Royal flush"), box));
    royal_ = figureLabel(box);
    column->addWidget(royal_);

    problem_ = new QLabel(box);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: %1").arg(dialog_colour::kRed.name()));
    column->addSpacing(8);
    column->addWidget(problem_);
    column->addStretch();
    return box;
}

// Copies the model into the widgets. While showing_ is set, a box that changes does not call
// tableChanged, which would enter this method again and restart the delay for a change the model
// already has.
void PayTableDialog::showModel() {
    showing_ = true;
    for (const auto& [category, box] : payBoxes_) {
        box->setValue(model_.pay(category));
    }
    const int preset = model_.presetIndex();
    // With no matching preset the index is -1 and the last entry is chosen: four presets make five
    // entries, and index 4 is selected.
    presets_->setCurrentIndex(preset < 0 ? presets_->count() - 1 : preset);
    // The field holds the name the player typed; without one, the name the
    // table then goes by shows greyed in it.
    if (!model_.nameTyped() && !name_->text().trimmed().isEmpty()) {
        // This happens when a published table is chosen after a name was typed. A field holding
        // only blanks is left as it is, so a name may be begun with a space.
        name_->clear();
    }
    // Without a typed name: the published table's, or the title the game
    // gives a table of the player's ("own table 10/7").
    name_->setPlaceholderText(QString::fromStdString(
        payRowName(model_.gameId(), false, CustomPays{model_.row(), std::string()})));
    problem_->setText(model_.problem());
    ok_->setEnabled(model_.playable());
    showing_ = false;
}

// The old figures go at once, so they never stand beside pays they do not belong to. With changes
// at 0, 100 and 200 ms the count begins at about 450 ms.
void PayTableDialog::tableChanged() {
    showModel();
    return_->setText(tr("counting..."));
    royal_->setText(QString());
    countDelay_->start();
}

void PayTableDialog::countNow() {
    // showFigures refuses answers while the timer runs, so it has to be idle before the counter is
    // asked.
    countDelay_->stop();
    // The counter takes valid rows only, so any other row gets dashes and is not sent.
    if (!isValidPayRow(model_.gameId(), model_.row())) {
        return_->setText(QStringLiteral("-"));
        royal_->setText(QStringLiteral("-"));
        return;
    }
    // These texts must be set before the call: a row counted earlier is answered inside count, and
    // setting them afterwards would wipe its figures.
    return_->setText(tr("counting..."));
    royal_->setText(QString());
    counter_->count(model_.row());
}

void PayTableDialog::showFigures(const PayTable& row, const PayRowFigures& figures) {
    // An answer for pays the player has changed since is not shown.
    if (row != model_.row() || countDelay_->isActive()) {
        // If the pays change and return to the same row within the delay, the row matches but the
        // timer still runs, so the answer is dropped. Nothing is lost, as the counter has stored
        // the figures and gives them at once when countNow asks.
        return;
    }
    return_->setText(PayTableModel::returnText(figures));
    royal_->setText(PayTableModel::royalText(figures));
}

} // namespace vexley
