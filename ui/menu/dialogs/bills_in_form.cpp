#include "ui/menu/dialogs/bills_in_form.h"

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "ui/toolkit/bevel_panel.h"
#include "ui/toolkit/dialog_button.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/fit_text.h"
#include "ui/toolkit/left_press.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace vexley {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

const QSize kClientSize(277, 347);
const QRect kBillPanel(6, 143, 265, 154);
const QRect kButtonPanel(5, 301, 266, 42);
const QPoint kPicturePlace(60, 26);

// The two title words, each with the baseline its label gives it in the
// design (the label's top plus the design face's ascent of 41 pixels). The
// words are centred over the picture: the installed face is narrower than
// the design's, and left-aligned words would sit off centre.
struct TitleWord {
    const char* text;
    int baseline;
};
constexpr std::array<TitleWord, 2> kTitleWords{{{"INSERT", -3 + 41}, {"CREDITS", 30 + 41}}};

// The bill buttons inside the bill panel, in the order of kBillValues.
constexpr std::array<QPoint, kBillValues.size()> kBillPlaces{
    {{11, 11}, {96, 11}, {180, 11}, {53, 49}, {138, 49}}};
constexpr QSize kBillSize(75, 28);
// The total inside the readout's 2-pixel bevel.
constexpr QRect kTotalArea(4, 2, 118, 30);

QFont titleFont() {
    return gameFont(GameFace::ArialBlack, 37, true);
}

} // namespace

TBillsInForm::TBillsInForm(std::function<void()> buttonSound, QWidget* parent)
    : QDialog(parent), picture_(builtinBitmapPath(u"BillsIn")),
      buttonSound_(std::move(buttonSound)) {
    setWindowTitle(QStringLiteral("Click on the Buttons to . . ."));
    setFixedSize(kClientSize);
    // The dialogs' look for the panels and their buttons; the picture and
    // the title are painted over a black ground of the form's own.
    applyGameDialogLook(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildBillPanel();
    buildButtonPanel();
    watchKeysOfChildren();
    clear();
}

void TBillsInForm::buildBillPanel() {
    QFrame* panel = makeGamePanel(this);
    panel->setGeometry(kBillPanel);

    const QFont billFont = gameFont(GameFace::ArialBlack, 16, true);
    for (std::size_t i = 0; i < kBillValues.size(); ++i) {
        auto* button = makeDialogButton(QStringLiteral("$ %1").arg(kBillValues[i]),
                                        QRect(kBillPlaces[i], kBillSize), billFont,
                                        dialog_colour::kGold, panel);
        connect(button, &QPushButton::clicked, this, [this, i] { feedBill(static_cast<int>(i)); });
        billButtons_[i] = button;
    }

    readout_ = new BevelPanel(Qt::black, Bevel::Lowered, Bevel::None, 2, panel);
    readout_->setGeometry(22, 87, 126, 34);
    // The total fills the readout inside its bevel, in the largest digits up
    // to the design's 24 pixels whose whole height fits: a taller line would
    // lose the digits' top segments.
    total_ = new QLabel(readout_);
    total_->setGeometry(kTotalArea);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_->setFont(fontFitting(gameFont(GameFace::Readout, 24), QStringLiteral("$ 888.88"),
                                kTotalArea.size() - QSize(4, 0)));

    clearButton_ =
        makeDialogButton(QStringLiteral("Clear"), QRect(161, 90, 75, 28),
                         gameFont(GameFace::Arial, 16, true), dialog_colour::kGold, panel);
    connect(clearButton_, &QPushButton::clicked, this, &TBillsInForm::clear);

    billSlot_ = new BevelPanel(Qt::black, Bevel::Lowered, Bevel::Raised, 1, panel);
    billSlot_->setGeometry(16, 124, 234, 11);

    for (QPushButton* button : billButtons_) {
        callOnLeftPress(button, buttonSound_);
    }
    callOnLeftPress(clearButton_, buttonSound_);
}

void TBillsInForm::buildButtonPanel() {
    QFrame* panel = makeGamePanel(this);
    panel->setGeometry(kButtonPanel);
    const QFont font = gameFont(GameFace::Arial, 16, true);

    cancelButton_ = makeDialogButton(QStringLiteral("Cancel"), QRect(11, 7, 121, 31), font,
                                     dialog_colour::kGold, panel);
    cancelButton_->setIcon(QIcon(builtinIconPath(u"cancel")));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    okButton_ = makeDialogButton(QStringLiteral("OK"), QRect(137, 7, 121, 31), font,
                                 dialog_colour::kGold, panel);
    okButton_->setIcon(QIcon(builtinIconPath(u"ok")));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    callOnLeftPress(cancelButton_, buttonSound_);
    callOnLeftPress(okButton_, buttonSound_);
}

// Every control hands its keys to the dialog first (the dialog's own key
// handling wins over a focused button's).
void TBillsInForm::watchKeysOfChildren() {
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
        if (auto* button = qobject_cast<QPushButton*>(child); button && button != okButton_) {
            button->setAutoDefault(false);
        }
    }
}

int TBillsInForm::takeDollars() {
    return exec() == QDialog::Accepted ? acceptor_.amount() : 0;
}

QString TBillsInForm::totalText() const {
    return total_->text();
}

QColor TBillsInForm::totalColour() const {
    return total_->palette().color(QPalette::WindowText);
}

QColor TBillsInForm::billSlotColour() const {
    return billSlot_->colour();
}

void TBillsInForm::showEvent(QShowEvent* event) {
    clear();
    okButton_->setFocus();
    QDialog::showEvent(event);
}

void TBillsInForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(kPicturePlace, picture_);
    const QFont font = titleFont();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    // The title stands on the picture's green bills: a black outline sets the
    // green words off from them, and their green is light enough to read on
    // black.
    static const QColor kTitleGreen = readableOn(kGreen, Qt::black);
    const QPen outline(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const int centre = kPicturePlace.x() + picture_.width() / 2;
    for (const TitleWord& word : kTitleWords) {
        const QString text = QString::fromLatin1(word.text);
        const QPoint start(centre - painter.fontMetrics().horizontalAdvance(text) / 2,
                           word.baseline);
        QPainterPath shape;
        shape.addText(start, font, text);
        painter.strokePath(shape.translated(0, 1), outline);
        painter.strokePath(shape, outline);
        painter.setPen(kYellow);
        painter.drawText(start + QPoint(0, 1), text);
        painter.setPen(kTitleGreen);
        painter.drawText(start, text);
    }
}

void TBillsInForm::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event->key())) {
        QDialog::keyPressEvent(event);
    }
}

bool TBillsInForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TBillsInForm::handleKey(int key) {
    using Kind = BillKeyCommand::Kind;
    const BillKeyCommand command = billKeyCommand(key);
    switch (command.kind) {
    case Kind::Bill:
        feedBill(command.billIndex);
        return true;
    case Kind::Clear:
        clear();
        return true;
    case Kind::Ok:
        accept();
        return true;
    case Kind::Cancel:
        reject();
        return true;
    case Kind::None:
        break;
    }
    return false;
}

void TBillsInForm::feedBill(int index) {
    acceptor_.feed(kBillValues.at(static_cast<std::size_t>(index)));
    showTotal();
}

void TBillsInForm::clear() {
    acceptor_.reset();
    showTotal();
}

void TBillsInForm::showTotal() {
    total_->setText(acceptor_.totalText());
    // A colour of its own over the dialogs' light text.
    total_->setStyleSheet(
        QStringLiteral("color: %1").arg((acceptor_.hasMoney() ? kLime : kRed).name()));
    billSlot_->setColour(acceptor_.hasMoney() ? kGreen : QColor(Qt::black));
}

} // namespace vexley
