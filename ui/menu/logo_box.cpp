/*
 * Composes one page of the menu's slot area in image_ and hands back the rectangle each later
 * change touched, so that a caller can update just that part. A look is stored first and appears
 * with the next full repaint, which also fixes the page that the other drawing steps work on.
 * Moving the picker redraws two slots when both games are on that page and otherwise repaints
 * everything. Pressing a slot saves the pixels it covers, and releasing puts them back.
 */
#include "ui/menu/logo_box.h"

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"
#include "resources/builtin_fonts.h"
#include "session/image_copy.h"
#include "ui/menu/drawn_art.h"
#include "ui/menu/menu_geometry.h"

#include <QPainter>

#include <algorithm>

namespace vexley {

namespace {

const QString kLabelText = QStringLiteral("  3 Deck ");

} // namespace

LogoBox::LogoBox()
    : image_(menu::kLogoBoxSize, QImage::Format_RGB32), labelFont_(gameFont(GameFace::Arial, 11)) {
    image_.fill(Qt::black);
}

void LogoBox::setLook(const QImage& logos, const QImage& picker, bool labelsShown,
                      QColor labelColour) {
    // Both pictures are brought to the pixel format of image_. The drawn logos are kept across a
    // change of look, as they come from the game definitions and not from the scheme.
    logos_ = logos.convertToFormat(QImage::Format_RGB32);
    picker_ = picker.convertToFormat(QImage::Format_RGB32);
    labelsShown_ = labelsShown;
    labelColour_ = labelColour;
}

void LogoBox::drawFrame(int id) {
    const QRect frame = menu::frameRect(id);
    // The picker is one row taller than its frame: it is cut at the frame's
    // edge, so that erasing the frame erases all of it.
    copyRect(image_, frame.topLeft(), picker_, QRect(QPoint(0, 0), frame.size()));
}

void LogoBox::drawLogo(int id) {
    if (id < menu::kLogoCells) {
        copyRect(image_, menu::slotRect(id).topLeft(), logos_, menu::logoCell(id));
        return;
    }
    const auto index = static_cast<std::size_t>(id);
    if (drawnLogos_.size() <= index) {
        drawnLogos_.resize(index + 1);
    }
    // A null image marks a logo not drawn yet. Growing the vector for a high id leaves such null
    // entries for the ids skipped.
    if (drawnLogos_[index].isNull()) {
        drawnLogos_[index] = menu::drawnGameLogo(gameRules(id).definition().logo);
    }
    copyRect(image_, menu::slotRect(id).topLeft(), drawnLogos_[index], drawnLogos_[index].rect());
}

int LogoBox::pageCount() const {
    return menu::pageCount(gameCount());
}

int LogoBox::firstOnPage() const {
    return page_ * menu::kSlotsPerPage;
}

int LogoBox::endOfPage() const {
    // The last page may be partly filled: with 9 slots to a page and 20 games, page 2 runs from 18
    // up to 20, not 27.
    return std::min(firstOnPage() + menu::kSlotsPerPage, gameCount());
}

void LogoBox::drawPageTurns() {
    const int pages = pageCount();
    if (page_ > 0) {
        const QImage plate = menu::pageTurnPlate(menu::PageTurn::Back, page_, pages);
        copyRect(image_, menu::backPlateRect().topLeft(), plate, plate.rect());
    }
    if (page_ + 1 < pages) {
        const QImage plate = menu::pageTurnPlate(menu::PageTurn::Forward, page_, pages);
        copyRect(image_, menu::forwardPlateRect().topLeft(), plate, plate.rect());
    }
}

void LogoBox::writeLabels() {
    if (!labelsShown_) {
        return;
    }
    QPainter painter(&image_);
    painter.setFont(labelFont_);
    painter.setPen(labelColour_);
    // drawText places text by its baseline, so the ascent is added to make labelPoint the top of
    // the label.
    const int ascent = painter.fontMetrics().ascent();
    for (int id = firstOnPage(); id < endOfPage(); ++id) {
        painter.drawText(menu::labelPoint(id) + QPoint(0, ascent), kLabelText);
    }
}

void LogoBox::repaint(int current) {
    page_ = menu::pageOf(current);
    image_.fill(Qt::black);
    // Forgets a slot still pressed, as a later releaseSlot() would otherwise paste pixels of the
    // old page over the new one.
    pressedRect_ = QRect();
    drawFrame(current);
    for (int id = firstOnPage(); id < endOfPage(); ++id) {
        drawLogo(id);
    }
    writeLabels();
    drawPageTurns();
}

QRect LogoBox::movePicker(int from, int to) {
    if (menu::pageOf(from) != page_ || menu::pageOf(to) != page_) {
        repaint(to);
        return image_.rect();
    }
    const QRect old = menu::frameRect(from);
    fillRect(image_, old, Qt::black);
    drawLogo(from);
    drawFrame(to);
    drawLogo(to);
    writeLabels();
    // writeLabels() writes every label of the page, so with labels on the whole picture counts as
    // changed.
    return labelsShown_ ? image_.rect() : old.united(menu::frameRect(to));
}

QRect LogoBox::pressSlot(int id) {
    const QRect grown = menu::slotRect(id).adjusted(-1, -1, 1, 1);
    // The saved area covers the grown slot and its shifted copy: a 141 x 68 slot grows to 143 x
    // 70, and the union is 144 x 71 before it is cut to the picture.
    pressedRect_ = grown.united(grown.translated(1, 1)).intersected(image_.rect());
    pressedArea_ = image_.copy(pressedRect_);
    // Source and target overlap, so the slot is copied out before it is pasted one pixel further
    // on.
    const QImage picture = image_.copy(grown);
    copyRect(image_, grown.topLeft() + QPoint(1, 1), picture, picture.rect());
    return pressedRect_;
}

QRect LogoBox::releaseSlot() {
    const QRect area = pressedRect_;
    if (!area.isEmpty()) {
        copyRect(image_, area.topLeft(), pressedArea_, pressedArea_.rect());
    }
    pressedRect_ = QRect();
    return area;
}

QImage creditValuePicture(const QImage& values, int creditValue) {
    QImage picture(menu::kValuePictureSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    copyRect(picture, QPoint(0, 0), values, menu::valueCell(creditValue));
    return picture;
}

} // namespace vexley
