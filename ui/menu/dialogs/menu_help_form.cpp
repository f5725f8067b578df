/*
 * Shows the help as a stack of pages inside a framed black window. The constructor builds each
 * page once: a HelpPage paints the ground, title and picture, and holds the text label and buttons
 * as children. Clicks go through nextPage and previousPage to showPage, which switches the stack
 * and names that page's exit button as the default. The stack's current index is the one record of
 * which page is open.
 */
#include "ui/menu/dialogs/menu_help_form.h"

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "ui/toolkit/bevel_panel.h"
#include "ui/toolkit/dialog_button.h"
#include "ui/toolkit/dialog_placement.h"
#include "ui/toolkit/left_press.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace vexley {

namespace {

const QColor kYellow(255, 255, 0);
const QColor kMaroon(128, 0, 0);
const QColor kTitleGreen(52, 92, 7);

const QSize kClientSize(796, 600);
const QRect kFrame(18, 25, 764, 545);
// The book lies inside the frame, 7 pixels in from its left and top and 6 from its right and
// bottom.
const QRect kBook(25, 32, 751, 532);
// This box and the places below are in a page's own coordinates, not the form's.
const QRect kTitleBox(175, 8, 390, 29);
const QPoint kTitleShadowPlace(177, 12);
const QPoint kPageLabelPlace(634, 19);
const QPoint kPicturePlace(11, 11);
// The text block starts under the picture, centred across the page.
constexpr int kTextTop = 74;
constexpr int kButtonTop = 483;
constexpr QSize kButtonSize(144, 36);
constexpr int kNextLeft = 102;
constexpr int kPreviousLeft = 302;
constexpr int kExitLeft = 502;

const QString kTitle = QStringLiteral("Vexley Menu Help");

// The picture with the colour of its bottom-left pixel made see-through, as
// a transparent picture is drawn on the page.
QImage transparentPicture(const QString& path) {
    // This format gives each pixel one QRgb with alpha, which the direct writes below depend on.
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // A picture that did not load has height 0, and the key pixel would be read from row -1.
    if (image.isNull()) {
        return image;
    }
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

// One page of the book: its maroon ground, the title on its two rounded
// boxes, the page label and the picture; the text and buttons are child
// widgets.
class HelpPage : public QWidget {
  public:
    HelpPage(int index, const QImage& picture, QWidget* parent)
        : QWidget(parent), index_(index), picture_(picture) {
        // paintEvent covers the whole rectangle, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kMaroon);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRect(kTitleShadowPlace, kTitleBox.size()), 8, 8);
        painter.setPen(QPen(kYellow, 1));
        painter.setBrush(kTitleGreen);
        painter.drawRoundedRect(kTitleBox, 8, 8);
        painter.setRenderHint(QPainter::Antialiasing, false);

        painter.setFont(gameFont(GameFace::Arial, 19, true));
        painter.setPen(Qt::black);
        // The black copy, one pixel right and down, goes first so that the yellow title lies over
        // it as over a shadow.
        painter.drawText(kTitleBox.translated(1, 1), Qt::AlignCenter, kTitle);
        painter.setPen(kYellow);
        painter.drawText(kTitleBox, Qt::AlignCenter, kTitle);

        painter.setFont(gameFont(GameFace::Arial, 16, true));
        // The pen is still the title's yellow. Index 0 reads "Page 1."
        painter.drawText(QRect(kPageLabelPlace, QSize(100, 24)), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Page %1.").arg(index_ + 1));
        painter.drawImage(kPicturePlace, picture_);
    }

  private:
    int index_;
    QImage picture_;
};

} // namespace

TMenuHelpForm::TMenuHelpForm(std::function<void()> buttonSound, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), buttonSound_(std::move(buttonSound)),
      book_(new QStackedWidget(this)) {
    setWindowTitle(QStringLiteral("Vexley Help"));
    setFixedSize(kClientSize);
    keepCentredOnOwner(*this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    book_->setGeometry(kBook);
    const QImage picture = transparentPicture(builtinBitmapPath(u"MenuHelpEmblem"));
    // Pages go in by rising index, so the stack's index is also the slot in pages_. showPage uses
    // one number for both, and needs the pages built first.
    for (int index = 0; index < kMenuHelpPageCount; ++index) {
        buildPage(index, picture);
    }
    showPage(0);
}

// Adds one page to the stack and records its buttons in pages_. The page belongs to the stack, and
// the label and buttons to the page, so Qt deletes them together.
void TMenuHelpForm::buildPage(int index, const QImage& picture) {
    auto* page = new HelpPage(index, picture, book_);
    book_->addWidget(page);

    auto* text = new QLabel(page);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextFormat(Qt::RichText);
    text->setFont(gameFont(GameFace::Arial, 16, true));
    text->setStyleSheet(QStringLiteral("color: white"));
    text->setText(menuHelpPageText(index));
    // The label must take the size of its text before it is centred: in a book 751 wide, a label
    // of 551 starts at x 100.
    text->adjustSize();
    text->move((kBook.width() - text->width()) / 2, kTextTop);

    const QFont font = gameFont(GameFace::Arial, 16, true);
    const auto button = [&](const QString& caption, int left) {
        QPushButton* made = makeDialogButton(caption, QRect(QPoint(left, kButtonTop), kButtonSize),
                                             font, Qt::black, page);
        // A focused auto-default button clicks itself on Enter. With that off, the key passes up
        // to the form's keyPressEvent, which closes the help.
        made->setAutoDefault(false);
        callOnLeftPress(made, buttonSound_);
        return made;
    };
    PageButtons& buttons = pages_.at(static_cast<std::size_t>(index));
    // The first page gets no "Previous Page" and the last no "Next Page"; their pointers stay
    // null.
    if (index < kMenuHelpPageCount - 1) {
        buttons.next = button(QStringLiteral("Next Page"), kNextLeft);
        connect(buttons.next, &QPushButton::clicked, this, &TMenuHelpForm::nextPage);
    }
    if (index > 0) {
        buttons.previous = button(QStringLiteral("Previous Page"), kPreviousLeft);
        connect(buttons.previous, &QPushButton::clicked, this, &TMenuHelpForm::previousPage);
    }
    buttons.exit = button(QStringLiteral("Exit Help"), kExitLeft);
    connect(buttons.exit, &QPushButton::clicked, this, &QDialog::accept);
}

void TMenuHelpForm::nextPage() {
    // Indices count from 0, so 0 leads to 1 and 1 to 2. On index 2, which has no such button, a
    // direct call goes to 1.
    showPage(currentPage() == 1 ? 2 : 1);
}

void TMenuHelpForm::previousPage() {
    if (currentPage() == 2) {
        showPage(1);
        // The button just pressed is on the page now hidden. Focus on this page's own button lets
        // another press of Space go on back.
        pages_[1].previous->setFocus();
    } else {
        showPage(0);
    }
}

int TMenuHelpForm::currentPage() const {
    return book_->currentIndex();
}

void TMenuHelpForm::showPage(int index) {
    book_->setCurrentIndex(index);
    // A dialog has one default button at a time, so each change of page has to name the exit
    // button of the page it shows.
    pages_.at(static_cast<std::size_t>(index)).exit->setDefault(true);
}

void TMenuHelpForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    drawBevel(painter, rect(), Bevel::Raised, 1);
    drawBevel(painter, rect().adjusted(2, 2, -2, -2), Bevel::Lowered, 1);
    painter.setPen(QPen(kYellow, 2));
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen straddles its path. Drawn one pixel in, the left edge runs along x 19 and
    // covers 18 to 20, so the line stays within kFrame.
    painter.drawRect(kFrame.adjusted(1, 1, -1, -1));
}

// Enter closes the help whichever button has the focus, as "Exit Help" is
// the default button of every page; Escape closes it as the cancel button.
void TMenuHelpForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace vexley
