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

namespace vexley {

namespace {

constexpr int kAboutWidth = 362;
constexpr int kAboutHeight = 322;
const QColor kAboutYellow(255, 255, 0);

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
    const QRectF bounds = path.boundingRect();
    path.translate((picture.width() - bounds.width()) / 2 - bounds.left(),
                   (picture.height() - bounds.height()) / 2 - bounds.top());
    QLinearGradient gold(0, 0, 0, picture.height());
    gold.setColorAt(0.0, QColor(255, 244, 160));
    gold.setColorAt(0.5, QColor(235, 180, 30));
    gold.setColorAt(1.0, QColor(150, 95, 10));
    painter.setPen(QPen(QColor(90, 40, 0), 1.5));
    painter.setBrush(gold);
    painter.drawPath(path);
    return picture;
}

QLabel* addLine(QWidget* parent, const QString& text, int y, int size, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setFont(gameFont(GameFace::Arial, size, bold));
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(0, y, kAboutWidth, size + 8);
    return label;
}

} // namespace

TAboutBox::TAboutBox(TCorvishSession& session, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Vexley"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kAboutWidth, kAboutHeight);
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
    emblem->setGeometry(75, 131, 34, 35);
    auto* games = new QLabel(tr("Nine video poker games,\nwith a strategy trainer"), this);
    games->setFont(gameFont(GameFace::Arial, 13, true));
    games->setGeometry(118, 131, kAboutWidth - 118 - 20, 35);

    addLine(this, tr("Version %1").arg(QStringLiteral(VEXLEY_VERSION)), 186, 14, true);
    addLine(this, tr("Made by the Vexley developers"), 210, 14, false);
    addLine(this, tr("Free software for the Linux desktop"), 232, 14, false);

    ok_ = new QPushButton(QIcon(builtinIconPath(u"ok")), tr("OK"), this);
    ok_->setGeometry(142, 272, 84, 35);
    ok_->setIconSize(QSize(20, 20));
    ok_->setFont(gameFont(GameFace::Arial, 16, true));
    QPalette navy = ok_->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    ok_->setPalette(navy);
    ok_->setDefault(true);
    ok_->setFocus();
    playEffectOnLeftPress(ok_, session, effect::Button);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Black on black without a window manager's frame: a yellow edge.
    addWindowEdge(*this, kAboutYellow);
    keepCentredOnOwner(*this);
}

} // namespace vexley
