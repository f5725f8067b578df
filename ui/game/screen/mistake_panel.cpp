/*
 * Builds a purple trainer panel once, hidden, and refills it on each open(). Two sets of labels
 * share the same place, and open() shows one of them depending on whether the display carries
 * Perfect Play figures. The buttons and the check box do nothing themselves: they pass the
 * player's choice to callbacks, which may be empty, and closing the panel is left to the owner.
 * The free functions at the top give labels and panels their common look and let a rich text line
 * be read back as plain text.
 */
#include "ui/game/screen/mistake_panel.h"

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "ui/game/screen/screen_colours.h"
#include "ui/toolkit/card_labels.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/shadow_caption.h"

#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

namespace vexley {

// The label is only moved, not sized; callers whose text changes later set a fixed width
// themselves.
QLabel* yellowLabel(const QString& text, QPoint at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(gameFont(GameFace::Arial, 12, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(palette);
    label->move(at);
    return label;
}

// The label parses its text as HTML, so `before` and `after` are escaped to show characters such
// as < literally. The unescaped text is kept beside it for plainTextOf().
void setCardsLine(QLabel& label, const QString& before, const QString& cards,
                  const QString& after) {
    static const QColor kRedSuit = readableOn(Qt::red, screen_colours::kMistakePurple);
    label.setTextFormat(Qt::RichText);
    label.setText(before.toHtmlEscaped() + withRedSuits(cards, kRedSuit) + after.toHtmlEscaped());
    label.setProperty("plainText", before + cards + after);
}

// The property counts only while the label is in rich text format; labels filled by setText()
// alone return their own text. A line written by setCardsLine() should be changed through it
// again, or the stored text goes stale.
QString plainTextOf(const QLabel& label) {
    const QVariant plain = label.property("plainText");
    return label.textFormat() == Qt::RichText && plain.isValid() ? plain.toString() : label.text();
}

void paintPurplePanel(QWidget& panel) {
    QPainter painter(&panel);
    painter.fillRect(panel.rect(), screen_colours::kMistakePurple);
    // A lowered bevel a little inside the edge.
    const QRect inner = panel.rect().adjusted(2, 2, -3, -3);
    // Dark above and left, light below and right makes the panel look sunken. On the 763 x 86
    // mistake panel the lines run from x 2 to 759 and from y 2 to 82.
    painter.setPen(screen_colours::kMistakePurple.darker(200));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(screen_colours::kMistakePurple.lighter(170));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

namespace {

// Left edges of the HOLD captions, one for each hand position, in panel coordinates; each caption
// is 50 wide, so the first spans 154 to 203.
constexpr std::array<int, kHandSize> kHoldLeft{154, 256, 359, 461, 563};

QPushButton* panelButton(const QString& text, const QString& icon, const QRect& at,
                         QWidget* parent) {
    auto* button = new QPushButton(QIcon(builtinIconPath(icon)), text, parent);
    button->setGeometry(at);
    button->setFont(gameFont(GameFace::MsSansSerif, 13, true));
    button->setIconSize(QSize(20, 20));
    button->setFocusPolicy(Qt::StrongFocus);
    // Keeps a button from becoming a dialog's default just by having the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

MistakePanel::MistakePanel(QWidget* parent) : QWidget(parent) {
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CaptionStyle holdStyle;
    holdStyle.font = gameFont(GameFace::ArialBlack, 15);
    holdStyle.face = Qt::red;
    holdStyle.shadowOffset = QPoint(2, 2);
    holdStyle.alignment = Qt::AlignCenter;
    for (int k = 0; k < kHandSize; ++k) {
        holds_[k] = new ShadowCaption(holdStyle, this);
        holds_[k]->setText(QStringLiteral("HOLD"));
        holds_[k]->setGeometry(kHoldLeft[k], 2, 50, 24);
        // An explicit hide survives the showing of the panel, so a caption appears only when
        // open() asks for it.
        holds_[k]->hide();
    }
    rowName_ = yellowLabel(QStringLiteral("Strategy"), QPoint(13, 26), this);
    rowName_->setFixedWidth(380);
    QLabel* rankCaption = yellowLabel(QStringLiteral("Rank:"), QPoint(13, 44), this);
    rank_ = yellowLabel(QString(), QPoint(53, 44), this);
    // The value labels start empty and no layout resizes them, so a fixed width reserves room for
    // the text open() puts in.
    rank_->setFixedWidth(80);
    QLabel* valueCaption = yellowLabel(QStringLiteral("Expected Value:"), QPoint(13, 62), this);
    expectedValue_ = yellowLabel(QString(), QPoint(113, 62), this);
    expectedValue_->setFixedWidth(120);
    // The captions belong to the set too, so that "Rank:" and "Expected Value:" vanish together
    // with their values.
    strategyLines_ = {rowName_, rankCaption, rank_, valueCaption, expectedValue_};
    // Left of the Continue button, one line each where the row's lines stand.
    for (std::size_t i = 0; i < perfectPlayLines_.size(); ++i) {
        // The lines stand at y 26, 44 and 62, the heights of the row name, rank and value. With a
        // width of 385 they end at x 398, short of Continue at 404.
        perfectPlayLines_[i] =
            yellowLabel(QString(), QPoint(13, 26 + 18 * static_cast<int>(i)), this);
        perfectPlayLines_[i]->setFixedWidth(385);
        perfectPlayLines_[i]->hide();
    }

    continue_ = panelButton(QStringLiteral("Continue"), QStringLiteral("continue"),
                            QRect(404, 43, 153, 33), this);
    cancel_ = panelButton(QStringLiteral("Cancel"), QStringLiteral("cancel"),
                          QRect(576, 43, 153, 33), this);
    errorSound_ = new QCheckBox(QStringLiteral("Error Sound"), this);
    errorSound_->setGeometry(676, 5, 79, 17);
    errorSound_->setFont(gameFont(GameFace::MsSansSerif, 11));
    // Clicking the box must not take the keyboard focus from Continue or Cancel.
    errorSound_->setFocusPolicy(Qt::NoFocus);
    QPalette palette = errorSound_->palette();
    // The design's grey, made light enough to read on the purple.
    palette.setColor(QPalette::WindowText,
                     readableOn(QColor(192, 192, 192), screen_colours::kMistakePurple, 9.0));
    errorSound_->setPalette(palette);

    // The filter lets eventFilter() see a mouse press before the button handles it.
    continue_->installEventFilter(this);
    cancel_->installEventFilter(this);
    connect(continue_, &QPushButton::clicked, this, [this] {
        if (onContinue) {
            onContinue();
        }
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (onCancel) {
            onCancel();
        }
    });
    // The clicked signal comes from the player only: the setChecked() in open() does not emit it,
    // so filling the panel never calls onErrorSound.
    connect(errorSound_, &QCheckBox::clicked, this, [this](bool checked) {
        if (onErrorSound) {
            onErrorSound(checked);
        }
    });
    // Without this the panel would appear together with its parent; open() shows it.
    hide();
}

void MistakePanel::open(const MistakePanelDisplay& display) {
    for (int k = 0; k < kHandSize; ++k) {
        // Set for every position on each opening, so no HOLD remains from the previous mistake.
        holds_[k]->setVisible(display.advisedHold[static_cast<std::size_t>(k)]);
    }
    const bool perfectPlay = display.perfectPlay.has_value();
    for (QLabel* line : strategyLines_) {
        line->setVisible(!perfectPlay);
    }
    for (QLabel* line : perfectPlayLines_) {
        line->setVisible(perfectPlay);
    }
    if (perfectPlay) {
        const PerfectPlayFigures& figures = *display.perfectPlay;
        setCardsLine(*perfectPlayLines_[0], QStringLiteral("Best hold: "), figures.bestHold);
        perfectPlayLines_[1]->setText(QStringLiteral("Expected win: best %1, yours %2 credits")
                                          .arg(figures.bestWin, figures.ownWin));
        perfectPlayLines_[2]->setText(
            QStringLiteral("Your hold gives away %1 credits").arg(figures.difference));
    } else {
        rowName_->setText(display.rowName);
        rank_->setText(QString::number(display.strategyRank));
        expectedValue_->setText(display.expectedValue);
    }
    errorSound_->setChecked(display.errorSound);
    show();
    // Siblings stacked above would otherwise cover the panel, and focus is requested after show()
    // because a hidden button cannot take it at once.
    raise();
    continue_->setFocus(Qt::OtherFocusReason);
}

// The position counts from 0 to kHandSize - 1 and is not checked.
bool MistakePanel::holdShown(int position) const {
    return holds_[static_cast<std::size_t>(position)]->isVisibleTo(this);
}

// This and the next two getters read labels that open() leaves untouched under Perfect Play, so
// they then return the text of an earlier opening, or the initial one.
QString MistakePanel::rowName() const {
    return rowName_->text();
}
QString MistakePanel::rank() const {
    return rank_->text();
}
QString MistakePanel::expectedValue() const {
    return expectedValue_->text();
}

QStringList MistakePanel::perfectPlayLines() const {
    QStringList lines;
    for (const QLabel* line : perfectPlayLines_) {
        // Asks about visibility relative to the panel, so the answer is the same whether or not
        // the panel itself is on screen.
        if (line->isVisibleTo(this)) {
            lines << plainTextOf(*line);
        }
    }
    return lines;
}

// Reports the press, with whichever mouse button, ahead of the click that may follow on release; a
// button pressed from the keyboard skips this callback. The event is passed on, since swallowing
// it would stop the button from working.
bool MistakePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && (watched == continue_ || watched == cancel_) &&
        onButtonMouseDown) {
        onButtonMouseDown();
    }
    return QWidget::eventFilter(watched, event);
}

void MistakePanel::paintEvent(QPaintEvent*) {
    paintPurplePanel(*this);
}

} // namespace vexley
