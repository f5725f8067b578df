/*
 * Lays out a black dialog with yellow text at fixed pixel positions, without layouts. One part
 * varies: the sentence naming the games wraps to as many lines as it needs, and its measured
 * height pushes down the version lines, the OK button and the bottom edge. That sentence is built
 * from the registry's rules, with the count turned into words and the names joined into a list.
 * The constructor therefore has to work from top to bottom, measuring the games line before it
 * places what follows.
 */
#include "ui/dialogs/about_box.h"

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/dialog_placement.h"
#include "ui/toolkit/effect_on_press.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <array>

namespace vexley {

namespace {

constexpr int kAboutWidth = 362;
const QColor kAboutYellow(255, 255, 0);
// The games line beside the emblem, as many lines tall as the names take.
constexpr QRect kEmblemArea{24, 131, 34, 35};
// The emblem ends at x = 24 + 34 = 58, which leaves a gap of 10 pixels. The line is then 362 - 68
// - 20 = 274 pixels wide.
constexpr int kGamesLeft = 68;
constexpr int kGamesTop = 129;
constexpr int kMargin = 20;

// The count of games in words, as a sentence begins: "Fifteen",
// "Twenty-one".
QString countWord(std::size_t count) {
    // Indexed by the count itself, since the words below twenty follow no pattern. An empty list
    // reads "No".
    static constexpr std::array<const char*, 20> kUnits{
        "No",       "One",     "Two",     "Three",     "Four",     "Five",    "Six",
        "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
        "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    // Indexed by the tens digit. The two empty entries are not read, because counts below 20 have
    // returned by then.
    static constexpr std::array<const char*, 10> kTens{
        "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    if (count < kUnits.size()) {
        return QString::fromLatin1(kUnits[count]);
    }
    // kTens ends at ninety, so 100 / 10 would index past it; larger counts are written in figures.
    if (count >= 100) {
        return QString::number(count);
    }
    // 21 gives kTens[2], "Twenty", and then "-one" from kUnits[1] in lower case. 40 has no units
    // and stays "Forty", without a hyphen.
    QString word = QString::fromLatin1(kTens[count / 10]);
    if (count % 10 != 0) {
        word += QLatin1Char('-') + QString::fromLatin1(kUnits[count % 10]).toLower();
    }
    return word;
}

// The game's name in gold letters with a dark rim, 204 x 41.
QPixmap namePicture() {
    QPixmap picture(204, 41);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = gameFont(GameFace::ArialBlack, 36);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("VEXLEY"));
    // Text added at (0, 0) stands on its baseline, mostly above y = 0, so the path is centred by
    // its real bounds. With a left edge of 3 and a width of 180 the shift is (204 - 180) / 2 - 3 =
    // 9, and the letters start at x = 12.
    const QRectF bounds = path.boundingRect();
    path.translate((picture.width() - bounds.width()) / 2 - bounds.left(),
                   (picture.height() - bounds.height()) / 2 - bounds.top());
    QLinearGradient gold(0, 0, 0, picture.height());
    gold.setColorAt(0.0, QColor(255, 244, 160));
    gold.setColorAt(0.5, QColor(235, 180, 30));
    gold.setColorAt(1.0, QColor(150, 95, 10));
    // Drawing the letters as a path lets one call fill them with the gradient and stroke the rim.
    painter.setPen(QPen(QColor(90, 40, 0), 1.5));
    painter.setBrush(gold);
    painter.drawPath(path);
    return picture;
}

// The label spans the dialog's full width so that AlignHCenter centres the text in the window. The
// parent owns it.
QLabel* addLine(QWidget* parent, const QString& text, int y, int size, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setFont(gameFont(GameFace::Arial, size, bold));
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(0, y, kAboutWidth, size + 8);
    return label;
}

} // namespace

QString aboutGamesText(std::span<const GameRules> games) {
    QStringList names;
    for (const GameRules& rules : games) {
        names.append(QString::fromUtf8(rules.name()));
    }
    // The last name comes off first so that commas join only the others: A, B, C becomes "A, B and
    // C". A single name stands alone, and an empty list gives an empty string.
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    const QString list =
        names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QObject::tr(" and ") + last;
    return QObject::tr("%1 video poker %2, with a strategy trainer: %3.")
        .arg(countWord(games.size()),
             games.size() == 1 ? QObject::tr("game") : QObject::tr("games"), list);
}

TAboutBox::TAboutBox(TCorvishSession& session, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Vexley"));
    // CustomizeWindowHint turns off the default title bar hints, so the title, system menu and
    // close button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, kAboutYellow);
    setPalette(look);
    setAutoFillBackground(true);

    addLine(this, tr("Three-Hand Video Poker"), 34, 17, true);

    auto* name = new QLabel(this);
    name->setPixmap(namePicture());
    name->setGeometry(78, 78, 204, 41);

    auto* emblem = new QLabel(this);
    emblem->setPixmap(QPixmap(builtinBitmapPath(u"AboutEmblem")));
    emblem->setGeometry(kEmblemArea);
    // The games as the registry lists them.
    games_ = new QLabel(aboutGamesText(allGameRules()), this);
    games_->setFont(gameFont(GameFace::Arial, 13, true));
    games_->setWordWrap(true);
    const int gamesWidth = kAboutWidth - kGamesLeft - kMargin;
    // heightForWidth() depends on the font and the word wrap, so both are set before this. A short
    // list still takes the emblem's 35 pixels, which keeps the lines below clear of the picture.
    const int gamesHeight = std::max(kEmblemArea.height(), games_->heightForWidth(gamesWidth));
    games_->setGeometry(kGamesLeft, kGamesTop, gamesWidth, gamesHeight);

    // The lines below follow the games line.
    const int below = kGamesTop + gamesHeight + 20;
    // With the least height of 35, below is 129 + 35 + 20 = 184, and the OK button starts at 270.
    addLine(this, tr("Version %1").arg(QStringLiteral(VEXLEY_VERSION)), below, 14, true);
    addLine(this, tr("Made by the Vexley developers"), below + 24, 14, false);
    addLine(this, tr("Free software for the Linux desktop"), below + 46, 14, false);

    ok_ = new QPushButton(QIcon(builtinIconPath(u"ok")), tr("OK"), this);
    ok_->setGeometry(142, below + 86, 84, 35);
    ok_->setIconSize(QSize(20, 20));
    ok_->setFont(gameFont(GameFace::Arial, 16, true));
    QPalette navy = ok_->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    ok_->setPalette(navy);
    ok_->setDefault(true);
    ok_->setFocus();
    playEffectOnLeftPress(ok_, session, effect::Button);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The height comes from the button, so this must follow its placement: a button from 270 to
    // 304 gives a dialog 320 pixels tall.
    setFixedSize(kAboutWidth, ok_->geometry().bottom() + 16);
    // Black on black without a window manager's frame: a yellow edge.
    addWindowEdge(*this, kAboutYellow);
    keepCentredOnOwner(*this);
}

} // namespace vexley
