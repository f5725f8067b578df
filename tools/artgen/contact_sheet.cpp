/*
 * Lays the given pictures out on one large sheet, each at double size under a label with its name
 * and size, and adds compositions that show how the pieces fit together. Pictures are looked up by
 * name; the card helpers cut their pieces from the card sheet at the offsets where card_art.cpp
 * paints them and apply the mask pixel by pixel. Two screens are then mocked up from the pictures.
 * If a picture that a composition needs is missing, that composition is left out and the rest of
 * the sheet is still made.
 */
#include "tools/artgen/contact_sheet.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The scale applies to the labelled pictures, while the screen mock-ups are drawn one to one.
// kLabel is the height of the text strip above a picture.
constexpr int kScale = 2;
constexpr int kMaxWidth = 2300;
constexpr int kGap = 24;
constexpr int kLabel = 26;

// Returns the first match or nullptr. The pointer leads into the caller's vector, so it holds only
// while that vector is neither changed nor destroyed.
const QImage* find(const std::vector<Picture>& pictures, const QString& name) {
    for (const Picture& p : pictures) {
        if (p.name == name) {
            return &p.image;
        }
    }
    return nullptr;
}

// Composes a face-up card over the game screen's navy with the card mask, as
// the game does it: background where the mask is white, the face where black.
QImage sampleCard(const QImage& sheet, int rank, int suit) {
    const QColor navy(0, 0, 85);
    QImage card(95, 136, QImage::Format_RGB32);
    const QImage face = sheet.copy(0, 1, 95, 136);
    const QImage mask = sheet.copy(409, 128, 95, 136);
    QPainter p(&card);
    p.drawImage(0, 0, face);
    // Rank 0 is the ace and 10 to 12 are jack, queen and king. The sheet stores the ace last, so
    // its x goes into entry 0 here and rank - 9 picks entries 1 to 3.
    if (rank == 0 || rank > 9) {
        const int x[4] = {204, 6, 72, 138};
        p.drawImage(34, 4, sheet.copy(x[rank == 0 ? 0 : rank - 9], 147, 59, 74));
    }
    // This must follow the court picture: the glyph covers x from 4 to 41 and the picture starts
    // at 34, so they share seven columns.
    p.drawImage(4, 6, sheet.copy(rank * 39 + 3, suit < 2 ? 316 : 284, 37, 30));
    p.drawImage(3, 38, sheet.copy(223 + 38 * suit, 227, 35, 34));
    p.drawImage(20, 79, sheet.copy(3 + 54 * suit, 227, 53, 52));
    // Painting has to end before pixels of the same image are set directly.
    p.end();
    for (int y = 0; y < 136; ++y) {
        for (int x = 0; x < 95; ++x) {
            if (mask.pixelColor(x, y) == Qt::white) {
                card.setPixelColor(x, y, navy);
            }
        }
    }
    return card;
}

QImage sampleHand(const QImage& sheet, const QImage& ovals) {
    // Eight slots of 102 pixels, a 95-wide card and a gap of 7: six faces, then two backs.
    QImage row(6 * 102 + 2 * 102, 140, QImage::Format_RGB32);
    row.fill(QColor(0, 0, 85));
    QPainter p(&row);
    const int ranks[6] = {0, 12, 11, 10, 9, 6};
    for (int i = 0; i < 6; ++i) {
        p.drawImage(102 * i, 2, sampleCard(sheet, ranks[i], i % 4));
    }
    // The two backs, masked the same way, with a gold bet oval on the last.
    const QImage mask = sheet.copy(409, 128, 95, 136);
    for (int b = 0; b < 2; ++b) {
        // Index b picks the plain back at 98 or the picture back at 196, and further down the
        // silver or the gold oval. The oval ends at 74 + 20 = 94 and 114 + 20 = 134, within the
        // card.
        QImage back = sheet.copy(98 + 98 * b, 1, 95, 136);
        for (int y = 0; y < 136; ++y) {
            for (int x = 0; x < 95; ++x) {
                if (mask.pixelColor(x, y) == Qt::white) {
                    back.setPixelColor(x, y, QColor(0, 0, 85));
                }
            }
        }
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (ovals.pixelColor(40 + x, y) == Qt::black) {
                    back.setPixelColor(74 + x, 114 + y, ovals.pixelColor(20 * b + x, y));
                }
            }
        }
        p.drawImage(102 * (6 + b), 2, back);
    }
    return row;
}

// Here which is the card's place on the sheet: 0 is the blank face, 1 the plain back and 2 the
// picture back.
QImage maskedBack(const QImage& sheet, int which, const QColor& bg) {
    QImage back = sheet.copy(98 * which, 1, 95, 136);
    const QImage mask = sheet.copy(409, 128, 95, 136);
    for (int y = 0; y < 136; ++y) {
        for (int x = 0; x < 95; ++x) {
            if (mask.pixelColor(x, y) == Qt::white) {
                back.setPixelColor(x, y, bg);
            }
        }
    }
    return back;
}

// The game screen's pictures at their real size and places: three hands, the
// credit meter and the button strip.
QImage screenMock(const std::vector<Picture>& pictures) {
    const QImage* sheet = find(pictures, "PokerGraphics");
    const QImage* digits = find(pictures, "DigitalNumbers");
    const QImage* buttons = find(pictures, "CorvishBtns");
    const QImage* credits = find(pictures, "Credits1");
    const QImage* win = find(pictures, "Win1");
    const QImage* pays = find(pictures, "Pays");
    const QImage* border = find(pictures, "Border");
    // A null image tells makeContactSheet to leave the mock-ups out.
    if (!sheet || !digits || !buttons || !credits || !win || !pays || !border) {
        return {};
    }
    const QColor navy(0, 0, 85);
    QImage screen(793, 588, QImage::Format_RGB32);
    screen.fill(navy);
    QPainter p(&screen);
    const int rows[3] = {320, 149, 0};
    // A code from 0 to 51 gives the rank as code % 13 and the suit as code % 4; 13 and 4 share no
    // factor, so no two codes name the same card. 25, for example, is rank 12, a king, of suit 1.
    const int hands[3][5] = {{39, 25, 11, 36, 22}, {39, 25, 4, 36, 0}, {1, 14, 27, 40, 45}};
    for (int h = 0; h < 3; ++h) {
        for (int k = 0; k < 5; ++k) {
            const QPoint at(145 + 102 * k, 8 + rows[h]);
            if (h == 2 && k > 1) {
                p.drawImage(at, maskedBack(*sheet, 2, navy));
            } else {
                const int code = hands[h][k];
                p.drawImage(at, sampleCard(*sheet, code % 13, code % 4));
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        const int left = side == 0 ? 0 : 664;
        p.drawImage(left + 25, 19, *pays);
        for (int r = 0; r < 5; ++r) {
            p.drawImage(left + 8, 85 + 77 * r, *border);
        }
    }
    p.fillRect(QRect(401, 479, 371, 49), Qt::black);
    // An entry of -1 leaves the slot empty and 10 stands for the comma, which follows the ten
    // 25-wide digits at x = 250 and is 11 wide. That is why the slot after it starts at 75 + 11 =
    // 86.
    const int shown[7] = {-1, -1, 1, 10, 2, 3, 4}; // "1,234" right-aligned
    const int slotX[7] = {0, 25, 50, 75, 86, 111, 136};
    for (int s = 0; s < 7; ++s) {
        if (shown[s] >= 0) {
            p.drawImage(403 + slotX[s], 482,
                        digits->copy(shown[s] == 10 ? 250 : 25 * shown[s], 0,
                                     shown[s] == 10 ? 11 : 25, 41));
        }
    }
    p.drawImage(567, 483, *credits);
    p.drawImage(15, 476, *win);
    // Row numbers in the button picture, whose rows are 28 high. The last button comes from the
    // second column at x = 108.
    const int strip[7] = {1, 10, 4, 3, 15, 17, 9};
    for (int s = 0; s < 7; ++s) {
        p.drawImage(18 + 108 * s, 533, buttons->copy(s == 6 ? 108 : 0, 28 * strip[s], 107, 28));
    }
    return screen;
}

// The menu screen's pictures at their real places, game 2 chosen.
QImage menuMock(const std::vector<Picture>& pictures) {
    const QImage* logos = find(pictures, "GameTyps");
    const QImage* picker = find(pictures, "Picker1");
    const QImage* name = find(pictures, "SuiteName");
    const QImage* value = find(pictures, "Value");
    const QImage* info = find(pictures, "InfoArea");
    const QImage* credits = find(pictures, "Credits1");
    const QImage* digits = find(pictures, "DigitalNumbers");
    if (!logos || !picker || !name || !value || !info || !credits || !digits) {
        return {};
    }
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    const QPoint slotAt[9] = {{38, 48},   {222, 48},  {406, 48}, {592, 48}, {130, 172},
                              {316, 172}, {502, 172}, {38, 295}, {592, 295}};
    const QPoint area(14, 8);
    const int chosen = 2;
    // The picker goes under the logos, so it is drawn first. Subtracting slot 0's position puts it
    // 38 left of and 48 above the chosen logo, here at (382, 8).
    p.drawImage(area + slotAt[chosen] - QPoint(38, 48), *picker);
    for (int id = 0; id < 9; ++id) {
        // The logo sheet has two columns: ids 0 to 4 run down the left one and 5 to 8 down the
        // right, so id 7 is at (143, 137).
        const QRect cell =
            id < 5 ? QRect(1, 1 + 68 * id, 141, 68) : QRect(143, 1 + 68 * (id - 5), 141, 68);
        p.drawImage(area + slotAt[id], logos->copy(cell));
    }
    p.drawImage(area + QPoint(283, 281), *name);
    p.drawImage(area + QPoint(344, 330), value->copy(0, 68, 89, 55));
    p.setPen(QColor(255, 255, 0));
    p.setFont(QFont(QStringLiteral("Comfortaa"), 14, QFont::Bold));
    p.drawText(QRect(91, 417, 618, 25), Qt::AlignCenter,
               QStringLiteral("Click a Screen Button to Select a Game"));
    p.drawImage(QRect(3, 444, 793, 150), *info);
    // Offsets from here on are relative to the info panel's corner at (3, 444), which is why 3 and
    // 444 recur in the sums.
    p.fillRect(QRect(3 + 211, 444 + 65, 371, 48), Qt::black);
    const int shown[3] = {1, 5, 0}; // 150 credits in the last three slots
    for (int s = 0; s < 3; ++s) {
        p.drawImage(3 + 211 + 1 + 86 + 25 * s, 444 + 65 + 3,
                    digits->copy(25 * shown[s], 0, 25, 41));
    }
    p.drawImage(3 + 211 + 166, 444 + 65 + 4, *credits);
    p.fillRect(QRect(3 + 5, 444 + 105, 43, 43), QColor(128, 0, 0));
    return screen;
}

} // namespace

QImage makeContactSheet(const std::vector<Picture>& pictures, const ArtFonts& fonts) {
    std::vector<Picture> shown = pictures;
    // The lookup uses pictures and not the copy, because inserting into shown would invalidate
    // pointers into it.
    const QImage* sheet = find(pictures, "PokerGraphics");
    const QImage* ovals = find(pictures, "Ovals");
    if (sheet != nullptr && ovals != nullptr) {
        shown.insert(shown.begin(),
                     {"composed cards (not a resource)", sampleHand(*sheet, *ovals)});
    }
    const QImage game = screenMock(pictures);
    const QImage menu = menuMock(pictures);
    QImage mock;
    if (!game.isNull() && !menu.isNull()) {
        mock = QImage(game.width() + menu.width() + kGap, std::max(game.height(), menu.height()),
                      QImage::Format_RGB32);
        mock.fill(QColor(64, 66, 76));
        QPainter mp(&mock);
        mp.drawImage(0, 0, game);
        mp.drawImage(game.width() + kGap, 0, menu);
    }
    // Lay the pictures out in rows.
    struct Placed {
        const Picture* pic;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    int width = 0;
    const QFontMetrics metrics(fonts.font(fonts.sans, 16, QFont::Bold));
    for (const Picture& pic : shown) {
        const QSize s = pic.image.size() * kScale;
        // Measured with the same text and font as the label drawn below, so that a label wider
        // than its picture does not run into the next one.
        const int labelWidth = metrics.horizontalAdvance(QStringLiteral("%1  %2 x %3")
                                                             .arg(pic.name)
                                                             .arg(pic.image.width())
                                                             .arg(pic.image.height()));
        // The test on x lets the first picture of a row stay even if it is too wide, which avoids
        // empty rows. After the 816-wide card row, 1632 when doubled, x is 1680, so a picture 1036
        // wide moves to the next row.
        if (x > kGap && x + s.width() > kMaxWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        // Stores a pointer into shown, which must not grow from here on.
        placed.push_back({&pic, QPoint(x, y)});
        x += std::max(s.width(), labelWidth) + kGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, s.height() + kLabel);
    }
    // With no pictures this gives 24 + 0 + 24 = 48, and the sheet comes out as a plain 48 × 48
    // square.
    const int mockTop = y + rowHeight + kGap;
    const int height = mock.isNull() ? mockTop : mockTop + kLabel + mock.height() + kGap;
    QImage out(std::max(width, mock.width() + 2 * kGap), height, QImage::Format_RGB32);
    out.fill(QColor(64, 66, 76));
    QPainter p(&out);
    p.setFont(fonts.font(fonts.sans, 16, QFont::Bold));
    for (const Placed& pl : placed) {
        const QImage& img = pl.pic->image;
        p.setPen(Qt::white);
        p.drawText(
            pl.at + QPoint(0, 17),
            QStringLiteral("%1  %2 x %3").arg(pl.pic->name).arg(img.width()).arg(img.height()));
        p.drawImage(QRect(pl.at + QPoint(0, kLabel), img.size() * kScale), img);
    }
    // The pen is still white from the loop, since a mock-up exists only when pictures were found
    // and labelled.
    if (!mock.isNull()) {
        p.drawText(QPoint(kGap, mockTop + 17),
                   QStringLiteral("game and menu screens at their real size (not resources)"));
        p.drawImage(kGap, mockTop + kLabel, mock);
    }
    return out;
}
