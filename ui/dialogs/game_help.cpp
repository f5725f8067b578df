/*
 * Shows a frameless help book whose four pages are all built up front in a stacked widget and
 * turned by their own buttons. The per-page arrays of bodies and buttons share the page number as
 * index, which is also the page's place in the stack. The game is settled before the first page is
 * built, since the texts depend on it. A worker thread then counts the game's returns and posts
 * them to the dialog's thread, where the page bodies are written again with the figures. The
 * destructor joins that worker.
 */
#include "ui/dialogs/game_help.h"

#include "engine/game_rules.h"
#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "session/corvish_session.h"
#include "session/sound_names.h"
#include "ui/dialogs/game_help_text.h"
#include "ui/toolkit/bevel.h"
#include "ui/toolkit/dialog_placement.h"
#include "ui/toolkit/effect_on_press.h"
#include "ui/toolkit/text_shadow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace vexley {

namespace {

// kFrame and kBook are in the dialog's coordinates; the rectangles and positions after them are
// relative to a page, which fills kBook. The title box at (175, 8) thus shows at (202, 40) in the
// dialog.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr QRect kFrame{18, 25, 764, 540};
constexpr QRect kBook{27, 32, 751, 527};
constexpr QRect kTitleBox{175, 8, 390, 29};
// The shadow's top left corner, not an offset. The offset is the difference from kTitleBox: 2
// pixels right and 4 down.
constexpr QPoint kTitleShadow{177, 12};
constexpr QRect kBody{30, 80, 691, 392};
constexpr int kButtonY = 483;
constexpr QSize kButtonSize{144, 36};
constexpr int kNextX = 102;
constexpr int kPreviousX = 302;
constexpr int kExitX = 502;

const QColor kYellow(255, 255, 0);
const QColor kMaroon(128, 0, 0);
const QColor kTitleGreen(52, 92, 7);

// The rounded title box over its black shadow.
class TitleBox final : public QWidget {
  public:
    TitleBox(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
        // The widget is larger than the box by the shadow's offset, 392 x 33 instead of 390 x 29;
        // otherwise the shadow would be clipped.
        setGeometry(kTitleBox.x(), kTitleBox.y(),
                    kTitleShadow.x() - kTitleBox.x() + kTitleBox.width(),
                    kTitleShadow.y() - kTitleBox.y() + kTitleBox.height());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by a pixel so that the outline, 1.5 wide and centred on the edge, stays inside the
        // widget.
        const QRectF box(1, 1, kTitleBox.width() - 2, kTitleBox.height() - 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(box.translated(kTitleShadow - kTitleBox.topLeft()), 10, 10);
        painter.setPen(QPen(kYellow, 1.5));
        painter.setBrush(kTitleGreen);
        painter.drawRoundedRect(box, 10, 10);

        painter.setFont(gameFont(GameFace::Arial, 19, true));
        // The same words in black, a pixel down and right, must come first so that the yellow ones
        // lie over them as a shadowed title.
        painter.setPen(Qt::black);
        painter.drawText(box.translated(1, 1), Qt::AlignCenter, title_);
        painter.setPen(kYellow);
        painter.drawText(box, Qt::AlignCenter, title_);
    }

  private:
    QString title_;
};

// The body of a page; the game's page and the modes page quote the returns
// of the game's tables.
QString bodyText(int page, int gameId, const TableReturns& returns) {
    // Used twice for each page: with empty returns while the page is built, and with the figures
    // once they are counted.
    return page == TGameHelpForm::kGamePage ? gameHelpGamePage(gameRules(gameId), returns)
                                            : gameHelpPageText(page, gameRules(gameId), returns);
}

// Sets two roles only; the rest stay unset and are inherited as usual.
QPalette colours(const QColor& window, const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

TGameHelpForm::TGameHelpForm(TCorvishSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    keepCentredOnOwner(*this);
    setPalette(colours(Qt::black, Qt::white));
    setAutoFillBackground(true);
    // The last game may not be a valid id, and Jacks or Better then stands in. buildPage() and the
    // worker both read gameId_, so it is set before either starts.
    gameId_ = isValidGameId(session.LastGame) ? session.LastGame : game::JacksOrBetter;
    // "Jacks or Better Poker Help", but "Bonus Poker Help": a name that
    // already says Poker does not say it twice.
    const QString name = session.GameName(-1);
    const QString title = name.endsWith(QStringLiteral(" Poker")) ? tr("%1 Help").arg(name)
                                                                  : tr("%1 Poker Help").arg(name);
    setWindowTitle(title);

    book_ = new QStackedWidget(this);
    book_->setGeometry(kBook);
    book_->setPalette(colours(kMaroon, Qt::white));
    book_->setAutoFillBackground(true);
    // Pages are added in order, so a page's number is its index in the stack; goToPage() and
    // currentPage() rely on that.
    for (int page = 0; page < kPageCount; ++page) {
        book_->addWidget(buildPage(page, title));
    }
    book_->setCurrentIndex(0);
    next_[0]->setFocus();

    // The returns take the analyzer a second or so; the pages that quote
    // them say it is counting until they come.
    returnsCount_ = std::thread([this] {
        // Runs on the worker, which reads only gameId_, written before the thread started, and
        // touches no widget.
        const std::array<double, 2> rates = perfectPlayReturns(gameRules(gameId_));
        // Widgets may be changed only on their own thread, so the update is queued to the dialog's
        // event loop. The rates are captured by value because the worker's copy is gone by the
        // time the call runs.
        QMetaObject::invokeMethod(
            this,
            [this, rates] {
                // Pages that quote no returns come out with the same text as before, so the loop
                // need not know which ones do.
                for (int page = 0; page < kPageCount; ++page) {
                    bodies_[static_cast<std::size_t>(page)]->setText(
                        bodyText(page, gameId_, {rates[0], rates[1]}));
                }
                returnsShown_ = true;
            },
            Qt::QueuedConnection);
    });
}

TGameHelpForm::~TGameHelpForm() {
    // Destroying a std::thread that is still joinable ends the program, and the worker uses this
    // dialog. Closing the help early therefore waits here until the count is done.
    if (returnsCount_.joinable()) {
        returnsCount_.join();
    }
}

// Builds one sheet and enters its body and buttons in the per-page arrays. The first page gets no
// Previous button and the last no Next, so those entries stay null. The sheet owns its widgets.
QWidget* TGameHelpForm::buildPage(int page, const QString& title) {
    auto* sheet = new QWidget(book_);
    new TitleBox(title, sheet);

    auto* emblem = new QLabel(sheet);
    emblem->setPixmap(QPixmap(builtinBitmapPath(u"GameHelpEmblem")));
    emblem->setGeometry(11, 11, 56, 56);

    auto* number = new QLabel(tr("Page %1.").arg(page + 1), sheet);
    number->setFont(gameFont(GameFace::Arial, 16, true));
    number->setPalette(colours(kMaroon, kYellow));
    number->move(634, 19);
    addTextShadow(number);

    // Empty returns make the text say "(counting)"; the label is kept in bodies_ so that the
    // figures can replace it later.
    auto* body = new QLabel(bodyText(page, gameId_, {}), sheet);
    bodies_[static_cast<std::size_t>(page)] = body;
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->setFont(gameFont(GameFace::Arial, 16, true));
    body->setGeometry(kBody);
    addTextShadow(body);

    const auto makeButton = [&](const QString& caption, int x) {
        auto* button = new QPushButton(caption, sheet);
        button->setGeometry(QRect(QPoint(x, kButtonY), kButtonSize));
        button->setFont(gameFont(GameFace::Arial, 16, true));
        button->setCursor(Qt::PointingHandCursor);
        playEffectOnLeftPress(button, session_, effect::Button);
        return button;
    };
    const auto at = static_cast<std::size_t>(page);
    if (page + 1 < kPageCount) {
        next_[at] = makeButton(tr("Next Page"), kNextX);
        // The page is captured by value, as the connection outlives this call. A null focus leaves
        // the choice to goToPage().
        connect(next_[at], &QPushButton::clicked, this,
                [this, page] { goToPage(page + 1, nullptr); });
    }
    if (page > 0) {
        previous_[at] = makeButton(tr("Previous Page"), kPreviousX);
        // Focus goes to the Previous button of the page turned to, so repeated presses keep going
        // back. On the first page that entry is null and goToPage() picks Next instead.
        connect(previous_[at], &QPushButton::clicked, this, [this, page] {
            goToPage(page - 1, previous_[static_cast<std::size_t>(page - 1)]);
        });
    }
    exit_[at] = makeButton(tr("Exit Help"), kExitX);
    exit_[at]->setDefault(true);
    connect(exit_[at], &QPushButton::clicked, this, &QDialog::accept);
    return sheet;
}

int TGameHelpForm::currentPage() const {
    return book_->currentIndex();
}

void TGameHelpForm::goToPage(int page, QPushButton* focus) {
    book_->setCurrentIndex(page);
    const auto at = static_cast<std::size_t>(page);
    if (focus == nullptr) {
        // Prefers Next and falls back to Previous on the last page. With four pages, each page has
        // at least one of the two, so focus is not null below.
        focus = next_[at] != nullptr ? next_[at] : previous_[at];
    }
    focus->setFocus();
}

void TGameHelpForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QPalette bevel(QColor(192, 192, 192));
    // Two nested bevels, each 2 pixels wide, raised outside and lowered inside, form a ridge
    // around the window. They use a grey palette of their own because the dialog's is black.
    drawBevel(painter, rect(), Bevel::Raised, 2, bevel);
    drawBevel(painter, rect().adjusted(2, 2, -2, -2), Bevel::Lowered, 2, bevel);
    painter.setPen(QPen(kYellow, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the path, so the rectangle is drawn a pixel inside kFrame
    // to keep the line within it.
    painter.drawRect(kFrame.adjusted(1, 1, -1, -1));
}

} // namespace vexley
