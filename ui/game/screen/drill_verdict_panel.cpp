/*
 * Shows the outcome of one drill round as three lines on the left and a coloured word with a note
 * on the right. The constructor builds the labels once and leaves the panel hidden; each open
 * rewrites all of them before showing it, so nothing remains from the round before. The texts
 * method reads back what the labels hold.
 */
#include "ui/game/screen/drill_verdict_panel.h"

#include "resources/builtin_fonts.h"
#include "ui/game/screen/mistake_panel.h"
#include "ui/toolkit/shadow_caption.h"

#include <QLabel>

namespace vexley {

namespace {

// The lines on the left, the verdict word and its note on the right.
constexpr int kLineLeft = 13;
// The lines end at 13 + 520 = 533, which leaves a gap before the word at 560.
constexpr int kLineWidth = 520;
constexpr int kLineStep = 17;
constexpr int kWordLeft = 560;
constexpr int kWordWidth = 190;

} // namespace

DrillVerdictPanel::DrillVerdictPanel(QWidget* parent) : QWidget(parent) {
    resize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The tops are 3, 20 and 37: the third line lies at 3 + 17 * 2.
        lines_[i] =
            yellowLabel(QString(), QPoint(kLineLeft, 3 + kLineStep * static_cast<int>(i)), this);
        lines_[i]->setFixedWidth(kLineWidth);
    }
    CaptionStyle wordStyle;
    wordStyle.font = gameFont(GameFace::ArialBlack, 15);
    wordStyle.shadowOffset = QPoint(2, 2);
    wordStyle.alignment = Qt::AlignCenter;
    word_ = new ShadowCaption(wordStyle, this);
    word_->setGeometry(kWordLeft, 4, kWordWidth, 24);
    note_ = yellowLabel(QString(), QPoint(kWordLeft, 32), this);
    note_->setFixedWidth(kWordWidth);
    note_->setAlignment(Qt::AlignHCenter);
    // Without this the panel would appear together with its parent.
    hide();
}

void DrillVerdictPanel::open(const DrillVerdictDisplay& verdict) {
    setCardsLine(*lines_[0], QStringLiteral("Your hold: "), verdict.ownHold,
                 QStringLiteral(" (%1 credits)").arg(verdict.ownWin));
    setCardsLine(*lines_[1], QStringLiteral("Best hold: "), verdict.bestHold,
                 QStringLiteral(" (%1 credits)").arg(verdict.bestWin));
    lines_[2]->setText(verdict.right
                           ? QStringLiteral("Worth as much as the best hold.")
                           : QStringLiteral("It gives away %1 credits.").arg(verdict.difference));
    word_->setColours(verdict.right ? QColor(0, 255, 0) : QColor(255, 0, 0), Qt::black);
    word_->setText(verdict.right ? QStringLiteral("RIGHT") : QStringLiteral("WRONG"));
    // Retired is tested before right, so a right answer that also retires the card gets the
    // "Learned" note.
    note_->setText(verdict.retired ? QStringLiteral("Learned: it leaves the drill")
                   : verdict.right ? QStringLiteral("Right once more to learn it")
                                   : QStringLiteral("It comes back"));
    show();
    // Raising puts the panel above sibling widgets that share its place.
    raise();
}

QStringList DrillVerdictPanel::texts() const {
    QStringList texts;
    for (const QLabel* line : lines_) {
        texts << plainTextOf(*line);
    }
    texts << word_->text() << note_->text();
    return texts;
}

void DrillVerdictPanel::paintEvent(QPaintEvent*) {
    paintPurplePanel(*this);
}

} // namespace vexley
