/*
 * Cuts the card pictures out of one graphics sheet and joins them with the card area's background
 * through a black-and-white mask. The constructor brings both source pictures to a minimum size
 * and a known pixel format, and compose builds the three cards first and then the six ovals out of
 * them. The paint methods copy those results, and paintFace lays the court picture, rank and suits
 * from the sheet on top. Until compose has run, the composed images are empty and the blank card
 * and the backs draw nothing.
 */
#include "ui/game/screen/card_art.h"

#include "ui/game/round/game_view.h"

#include <QPainter>

#include <algorithm>

namespace vexley {

namespace {

// Rectangles in the card graphics.
const QRect kBlankFace(0, 1, kCardWidth, kCardHeight);
const QRect kPlainBack(98, 1, kCardWidth, kCardHeight);
const QRect kPictureBack(196, 1, kCardWidth, kCardHeight);
const QRect kCardMask(409, 128, kCardWidth, kCardHeight);
const std::array<QRect, 3> kCardSources{kBlankFace, kPlainBack, kPictureBack};

// The lowest row read is the red glyphs, which ends at 316 + 30 = 346, inside the 349 lines the
// constructor guarantees.
constexpr int kFaceTop = 147;
constexpr int kSuitTop = 227;
constexpr int kBlackGlyphTop = 284;
constexpr int kRedGlyphTop = 316;

// The court picture's left edge for Jack, Queen, King and Ace; -1 for a
// card without one.
int facePictureLeft(int rankIndex) {
    switch (rankIndex) {
    case rank::Jack:
        return 6;
    case rank::Queen:
        return 72;
    case rank::King:
        return 138;
    case rank::Ace:
        return 204;
    default:
        return -1;
    }
}

// A pixel is either taken or left, with no blending: black (0) counts as ink, white (255) does
// not, and the border lies at 128.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

QRect toRect(const SlotRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// A picture the size asked for, so art of an unexpected size cannot make a
// copy read outside it.
QImage atLeast(const QImage& picture, QSize size) {
    // Each dimension grows on its own and never shrinks: a 500 x 400 picture asked to be 518 x 349
    // becomes 518 x 400. The added part is white, so in a mask it is not ink and the background
    // stays visible there.
    QImage result(size.expandedTo(picture.size()), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}

} // namespace

CardArt::CardArt(const QImage& graphics, const QImage& ovals)
    : graphics_(atLeast(graphics, QSize(518, 349))), ovalPicture_(atLeast(ovals, QSize(60, 20))) {}

void CardArt::compose(const QImage& background) {
    // The loops below read and write scan lines as QRgb, which needs a 32-bit format. Copying a
    // whole card's area also gives a full-size image when the background is smaller than a card.
    const QImage under =
        background.convertToFormat(QImage::Format_RGB32).copy(0, 0, kCardWidth, kCardHeight);
    const QImage mask = graphics_.copy(kCardMask);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const QImage source = graphics_.copy(kCardSources[i]);
        // The copy shares its pixels with under until scanLine asks to write, which detaches it,
        // so each card starts from the untouched background.
        QImage card = under;
        for (int y = 0; y < kCardHeight; ++y) {
            const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* c = reinterpret_cast<QRgb*>(card.scanLine(y));
            for (int x = 0; x < kCardWidth; ++x) {
                if (isInk(m[x])) {
                    c[x] = s[x];
                }
            }
        }
        cards_[i] = card;
    }
    const QImage ovalMask = ovalPicture_.copy(2 * kOvalSide, 0, kOvalSide, kOvalSide);
    for (std::size_t j = 0; j < ovals_.size(); ++j) {
        // For j = 4 the metal comes from x = 20 and the card is cards_[1], which is gold over the
        // plain back. This is why the cards must be finished first.
        const int metalLeft = j < 3 ? 0 : kOvalSide;
        const QImage metal = ovalPicture_.copy(metalLeft, 0, kOvalSide, kOvalSide);
        QImage oval = cards_[j % 3].copy(kOvalLeftOnCard, kOvalTopOnCard, kOvalSide, kOvalSide);
        for (int y = 0; y < kOvalSide; ++y) {
            const auto* m = reinterpret_cast<const QRgb*>(ovalMask.constScanLine(y));
            const auto* s = reinterpret_cast<const QRgb*>(metal.constScanLine(y));
            auto* o = reinterpret_cast<QRgb*>(oval.scanLine(y));
            for (int x = 0; x < kOvalSide; ++x) {
                if (isInk(m[x])) {
                    o[x] = s[x];
                }
            }
        }
        ovals_[j] = oval;
    }
    composed_ = true;
}

void CardArt::paintFace(QPainter& painter, const CardSlotRects& slot, Card card) const {
    const int r = rankOf(card);
    const int s = suitOf(card);
    painter.drawImage(toRect(slot.cardRect).topLeft(), cards_[0]);
    const int faceLeft = facePictureLeft(r);
    if (faceLeft >= 0) {
        painter.drawImage(toRect(slot.faceRect).topLeft(), graphics_,
                          QRect(faceLeft, kFaceTop, 59, 74));
    }
    const bool red = s == suit::Hearts || s == suit::Diamonds;
    // Glyph columns are 39 pixels apart, so index 2 starts at x = 81. Both suit sizes share one
    // row: the large symbol with index 3 covers 165 to 217, just before the small ones begin at
    // 223.
    painter.drawImage(toRect(slot.rankRect).topLeft(), graphics_,
                      QRect(r * 39 + 3, red ? kRedGlyphTop : kBlackGlyphTop, 37, 30));
    painter.drawImage(toRect(slot.smallSuitRect).topLeft(), graphics_,
                      QRect(223 + 38 * s, kSuitTop, 35, 34));
    painter.drawImage(toRect(slot.largeSuitRect).topLeft(), graphics_,
                      QRect(3 + 54 * s, kSuitTop, 53, 52));
}

void CardArt::paintBack(QPainter& painter, const SlotRect& cardRect, CardBack back) const {
    painter.drawImage(toRect(cardRect).topLeft(), cards_[back == CardBack::Plain ? 1 : 2]);
}

// An index out of range takes the nearest end: -1 gives oval 0 and 7 gives oval 5.
const QImage& CardArt::oval(int index) const {
    return ovals_[static_cast<std::size_t>(std::clamp(index, 0, 5))];
}

const QImage& CardArt::composedCard(int index) const {
    return cards_[static_cast<std::size_t>(std::clamp(index, 0, 2))];
}

} // namespace vexley
