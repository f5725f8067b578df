/*
 * Paints two kinds of small menu picture: a game's logo, from its plate colour and two lines of
 * name, and the plate that turns the menu's pages. Both start as a black image, get a gold-rimmed
 * plate, and then lettering built as painter paths. For the logo, emblemOf picks cards or initials
 * from the words of the name and paintEmblem draws them. The layers rely on their order, later
 * ones covering earlier ones. paintSignText and miniCard restore the painter they are given, while
 * other helpers may leave their pen and brush set.
 */
#include "ui/menu/drawn_art.h"

#include "resources/builtin_fonts.h"
#include "ui/menu/menu_geometry.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vexley::menu {

namespace {

// The colours of the built-in pictures.
const QColor kGold(255, 213, 0);
const QColor kGoldLight(255, 242, 160);
const QColor kGoldDeep(184, 122, 0);
const QColor kGoldShadow(110, 66, 0);
const QColor kIvory(253, 252, 246);
const QColor kInk(20, 20, 26);
const QColor kCardRed(210, 18, 36);
const QColor kSilverLight(240, 242, 248);
const QColor kPlateNavy(20, 30, 110);
const QColor kNightBlue(6, 10, 46);

// The heavy face of every sign, outlined rather than hinted so that it
// scales smoothly to whatever room a slot leaves it.
QFont signFont(int pixelSize) {
    QFont font = gameFont(GameFace::ArialBlack, pixelSize);
    font.setWeight(QFont::Black);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath textPath(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// `text` scaled, keeping its proportions, to fit `box` and centred in it.
QPainterPath fittedText(const QFont& font, const QString& text, const QRectF& box) {
    const QPainterPath raw = textPath(font, text);
    const QRectF r = raw.boundingRect();
    // Text without ink, such as an empty string, has empty bounds, and the division below needs
    // both sides above zero.
    if (r.isEmpty()) {
        return raw;
    }
    // The smaller ratio wins, so neither side overflows: a path of 100 by 20 in a box of 50 by 20
    // is scaled by 0.5 to 50 by 10.
    const qreal scale = std::min(box.width() / r.width(), box.height() / r.height());
    // The last step added acts first: the path's centre moves to the origin, is scaled there, and
    // then goes to the middle of the box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(raw);
}

// Text at its natural size, its baseline at 0, centred on x = 0.
QPainterPath centredText(const QFont& font, const QString& text) {
    // Centres by advance width rather than by ink, and leaves y alone so that the baseline stays
    // at 0.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    return QTransform::fromTranslate(-width / 2, 0).map(textPath(font, text));
}

// Lettering of a sign: a vertical ramp from `top` to `bottom`, an outline
// and a soft shadow under it.
void paintSignText(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
                   const QColor& outline, qreal outlineWidth, const QColor& shadow,
                   const QPointF& shadowOffset) {
    p.save();
    // A fully transparent colour is how callers ask for no shadow.
    if (shadow.alpha() > 0) {
        p.setPen(QPen(shadow, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shadow);
        p.drawPath(path.translated(shadowOffset));
    }
    // Half of a stroke falls inside the letter, where the fill painted last covers it. Doubling
    // the pen leaves outlineWidth visible outside: 1.1 makes a pen of 2.2.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QRectF r = path.boundingRect();
    // The ramp spans the path's own bounds, so each line of lettering runs through both colours
    // whatever its height.
    QLinearGradient ramp(r.topLeft(), r.bottomLeft());
    ramp.setColorAt(0, top);
    ramp.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(ramp);
    p.drawPath(path);
    p.restore();
}

// Corners alternate between the outer and inner radius, starting at the top because y grows
// downward. With 4 points there are 8 corners, 45 degrees apart.
QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF point = c + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    star.closeSubpath();
    return star;
}

// A suit sign in `box`: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
QPainterPath suitPath(int suit, const QRectF& box) {
    // Each sign is drawn in a square of side 1 and scaled to the box at the end.
    QPainterPath unit;
    switch (suit) {
    case 0:
        unit.moveTo(0.5, 1.0);
        unit.cubicTo(0.36, 0.80, 0.0, 0.60, 0.0, 0.30);
        unit.cubicTo(0.0, 0.11, 0.13, 0.0, 0.27, 0.0);
        unit.cubicTo(0.39, 0.0, 0.47, 0.07, 0.5, 0.19);
        unit.cubicTo(0.53, 0.07, 0.61, 0.0, 0.73, 0.0);
        unit.cubicTo(0.87, 0.0, 1.0, 0.11, 1.0, 0.30);
        unit.cubicTo(1.0, 0.60, 0.64, 0.80, 0.5, 1.0);
        break;
    case 1:
        unit.moveTo(0.5, 0.0);
        unit.quadTo(0.64, 0.28, 0.92, 0.5);
        unit.quadTo(0.64, 0.72, 0.5, 1.0);
        unit.quadTo(0.36, 0.72, 0.08, 0.5);
        unit.quadTo(0.36, 0.28, 0.5, 0.0);
        break;
    case 2:
        unit.addEllipse(QPointF(0.5, 0.25), 0.215, 0.215);
        unit.addEllipse(QPointF(0.265, 0.58), 0.215, 0.215);
        unit.addEllipse(QPointF(0.735, 0.58), 0.215, 0.215);
        // The smaller fourth disc closes the gap left between the three lobes.
        unit.addEllipse(QPointF(0.5, 0.52), 0.16, 0.16);
        break;
    default:
        unit.moveTo(0.5, 0.0);
        unit.cubicTo(0.60, 0.17, 1.0, 0.34, 1.0, 0.60);
        unit.cubicTo(1.0, 0.77, 0.88, 0.85, 0.75, 0.85);
        unit.cubicTo(0.63, 0.85, 0.55, 0.79, 0.5, 0.71);
        unit.cubicTo(0.45, 0.79, 0.37, 0.85, 0.25, 0.85);
        unit.cubicTo(0.12, 0.85, 0.0, 0.77, 0.0, 0.60);
        unit.cubicTo(0.0, 0.34, 0.40, 0.17, 0.5, 0.0);
        break;
    }
    if (suit >= 2) {
        // The stem of a club or a spade.
        QPainterPath stem;
        stem.moveTo(0.455, 0.62);
        stem.quadTo(0.44, 0.90, 0.26, 1.0);
        stem.lineTo(0.74, 1.0);
        stem.quadTo(0.56, 0.90, 0.545, 0.62);
        stem.closeSubpath();
        unit.addPath(stem);
        // The stem overlaps the body. Under the default odd-even rule the overlap would be a hole;
        // winding fill keeps it solid, and simplified() merges the parts into one outline.
        unit.setFillRule(Qt::WindingFill);
        unit = unit.simplified();
    } else {
        unit.closeSubpath();
    }
    // Using the shorter side keeps the sign's proportions: a box of 56 by 45 gets a sign of 45,
    // centred.
    const qreal side = std::min(box.width(), box.height());
    QTransform t;
    t.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    t.scale(side, side);
    return t.map(unit);
}

// A small card tilted by `angle` degrees: its rank in the corner, its suit
// in the middle.
void miniCard(QPainter& p, const QRectF& r, qreal angle, const QString& rank, int suit) {
    p.save();
    // With the origin at the card's centre the card turns in place, and everything below is
    // measured from there.
    p.translate(r.center());
    p.rotate(angle);
    const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(kIvory);
    p.drawRoundedRect(c, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(suit < 2 ? kCardRed : kInk);
    // Fitting the rank to its corner lets the wider "10" shrink instead of running into the
    // middle.
    p.drawPath(fittedText(signFont(30), rank,
                          QRectF(c.left() + 2, c.top() + 2.5, c.width() * 0.5, c.height() * 0.32)));
    p.drawPath(suitPath(suit, QRectF(c.center().x() - c.width() * 0.28, c.center().y() - 1,
                                     c.width() * 0.56, c.height() * 0.45)));
    p.restore();
}

void goldStar(QPainter& p, const QPointF& c, qreal radius, int points) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(starPath(c, radius, radius * 0.4, points));
}

// A gold ring around a disc of `inner`, with `text` across it.
void badge(QPainter& p, const QPointF& c, qreal r, const QString& text, const QColor& inner) {
    // The gradient's centre lies up and left of the badge's, so the light seems to come from
    // there. The disc below is shaded the same way.
    QRadialGradient ring(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    ring.setColorAt(0, kGoldLight);
    ring.setColorAt(0.6, kGold);
    ring.setColorAt(1, kGoldDeep);
    p.setPen(QPen(kGoldShadow, 1));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.4), r);
    disc.setColorAt(0, inner.lighter(150));
    disc.setColorAt(1, inner.darker(140));
    p.setBrush(disc);
    // A radius 4 smaller leaves that much of the gold ring showing.
    p.drawEllipse(c, r - 4, r - 4);
    // The box is narrower than the disc to keep letters off the ring: with r 21 it is 28 wide and
    // about 17.6 high.
    const QPainterPath letters = fittedText(
        signFont(40), text, QRectF(c.x() - r + 7, c.y() - r * 0.42, 2 * r - 14, r * 0.84));
    paintSignText(p, letters, Qt::white, kGoldLight, QColor(0, 0, 0, 160), 0.7, Qt::transparent,
                  QPointF());
}

// The ranks in order, and the words of a game's name that stand for one.
const std::array<const char*, 13> kRanks{"2", "3",  "4", "5", "6", "7", "8",
                                         "9", "10", "J", "Q", "K", "A"};

struct RankWord {
    const char* word;
    int rank; // index into kRanks
};

// Entries must be in lower case, since emblemOf lowers each word of the name before comparing.
// Several words may share a rank: "faces" shows kings.
constexpr std::array<RankWord, 18> kRankWords{{
    {"deuces", 0},
    {"twos", 0},
    {"threes", 1},
    {"treys", 1},
    {"fours", 2},
    {"fives", 3},
    {"sixes", 4},
    {"sevens", 5},
    {"eights", 6},
    {"nines", 7},
    {"tens", 8},
    {"jacks", 9},
    {"queens", 10},
    {"kings", 11},
    {"faces", 11},
    {"aces", 12},
    {"ace", 12},
    {"jack", 9},
}};

// What the emblem of a drawn logo shows, read off the game's name.
struct Emblem {
    std::vector<int> ranks; // cards, left to right
    QString initials;       // the badge's letters when there are no cards
};

// Matches whole words only, and gathers ranks and initials in one pass. "Aces and Eights" gives
// ranks 12 and 6, "Deuces Wild" a pair of 0, and "Bonus Poker" no rank but the initials "BP".
Emblem emblemOf(const QString& name) {
    Emblem emblem;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool orBetter = false;
    for (const QString& word : words) {
        const QString lower = word.toLower();
        orBetter = orBetter || lower == QLatin1String("better");
        for (const RankWord& rankWord : kRankWords) {
            // Two ranks are the most taken from a name; later rank words are ignored.
            if (lower == QLatin1String(rankWord.word) && emblem.ranks.size() < 2) {
                emblem.ranks.push_back(rankWord.rank);
            }
        }
        // front() needs a word that is not empty, which SkipEmptyParts ensures. Words in lower
        // case, such as "or", give no initial.
        if (word.front().isUpper() && emblem.initials.size() < 2) {
            emblem.initials += word.front();
        }
    }
    // "better" counts only beside a single rank; with two ranks the cards stay as named.
    if (emblem.ranks.size() == 1) {
        const int rank = emblem.ranks.front();
        if (orBetter) {
            // A fan from the lowest paying rank up.
            emblem.ranks = {rank, std::min(rank + 1, 12), std::min(rank + 2, 12)};
        } else {
            // "Aces", "Deuces": a pair of them.
            emblem.ranks = {rank, rank};
        }
    }
    // A name without capitals still gets a letter: "bonus" gives "B". An empty name leaves the
    // initials empty.
    if (emblem.initials.isEmpty() && !words.isEmpty()) {
        emblem.initials = words.front().left(1).toUpper();
    }
    return emblem;
}

void paintEmblem(QPainter& p, const Emblem& emblem, const QPointF& c, const QColor& plate) {
    const auto rank = [](int r) {
        return QString::fromLatin1(kRanks[static_cast<std::size_t>(r)]);
    };
    // emblemOf leaves 0, 2 or 3 ranks, so the badge stands for names without a rank word. Cards
    // are drawn left to right, each over the one before, and the suit depends on the card's place
    // rather than on the name.
    switch (emblem.ranks.size()) {
    case 3:
        miniCard(p, QRectF(c.x() - 20, c.y() - 16, 22, 31), -16, rank(emblem.ranks[0]), 3);
        miniCard(p, QRectF(c.x() - 11, c.y() - 18, 22, 31), 0, rank(emblem.ranks[1]), 0);
        miniCard(p, QRectF(c.x() - 2, c.y() - 16, 22, 31), 16, rank(emblem.ranks[2]), 2);
        break;
    case 2:
        miniCard(p, QRectF(c.x() - 19, c.y() - 17, 23, 32), -12, rank(emblem.ranks[0]), 3);
        miniCard(p, QRectF(c.x() - 4, c.y() - 16, 23, 32), 12, rank(emblem.ranks[1]), 1);
        goldStar(p, c + QPointF(16, -15), 6, 4);
        break;
    default:
        badge(p, c, 21, emblem.initials, plate);
        break;
    }
}

// A rounded plate in a gold rim; answers the face inside the rim.
QRectF paintRimmedPlate(QPainter& p, const QRectF& plate, qreal radius, const QColor& top,
                        const QColor& middle, const QColor& bottom) {
    QLinearGradient rim(0, plate.top(), 0, plate.bottom());
    rim.setColorAt(0, kGoldLight);
    rim.setColorAt(0.5, kGold);
    rim.setColorAt(1, kGoldDeep);
    p.setPen(QPen(kGoldShadow, 1));
    p.setBrush(rim);
    p.drawRoundedRect(plate, radius, radius);
    // The face lies 3 pixels in, and what stays uncovered around it is the rim.
    const QRectF face = plate.adjusted(3, 3, -3, -3);
    QLinearGradient fill(0, face.top(), 0, face.bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(0.45, middle);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    // The dark gold pen set for the plate is still in use and edges the face as well.
    p.drawRoundedRect(face, radius - 2, radius - 2);
    // A sheen across the top half.
    QLinearGradient sheen(0, face.top(), 0, face.top() + 24);
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The fade is 24 pixels long. On the logo the face is 60 high, so the sheen has faded out
    // before its shape ends at 30 and shows no lower edge.
    p.drawRoundedRect(face.adjusted(2, 1, -2, -face.height() / 2), radius - 3, radius - 3);
    return face;
}

// Two lines at one size, scaled down together until the wider fits
// `width`, centred on x = 0: the first with its baseline at 0, the second
// `lineStep` below it (closer when the lines had to shrink a lot).
std::array<QPainterPath, 2> twoLines(const QFont& font, const QString& first, const QString& second,
                                     qreal width, qreal lineStep) {
    const QPainterPath a = centredText(font, first);
    const QPainterPath b = centredText(font, second);
    const qreal widest = std::max(a.boundingRect().width(), b.boundingRect().width());
    // Lines are shrunk but not enlarged, and two lines without ink keep scale 1 instead of
    // dividing by zero.
    const qreal scale = widest > 0 ? std::min(1.0, width / widest) : 1.0;
    QTransform ta;
    ta.scale(scale, scale);
    QTransform tb;
    // The line is scaled before it is moved, so the step is not shrunk a second time. With
    // lineStep 19, a scale of 0.9 puts it 17.1 below; at 0.5 the floor of 0.8 holds it at 15.2.
    tb.translate(0, lineStep * std::max(scale, 0.8));
    tb.scale(scale, scale);
    return {ta.map(a), tb.map(b)};
}

// A triangle filling `box`; swapping tip and back turns it to face the other way.
QPainterPath arrowPath(const QRectF& box, bool right) {
    QPainterPath arrow;
    const qreal tip = right ? box.right() : box.left();
    const qreal back = right ? box.left() : box.right();
    arrow.moveTo(back, box.top());
    arrow.lineTo(tip, box.center().y());
    arrow.lineTo(back, box.bottom());
    arrow.closeSubpath();
    return arrow;
}

} // namespace

QImage drawnGameLogo(const GameLogo& logo) {
    QImage image(kSlotSize, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, and the corners outside the rounded plate stay as
    // filled here.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor plate = QColor::fromRgb(static_cast<QRgb>(logo.plateRgb));
    paintRimmedPlate(p, QRectF(1, 1, 139, 66), 9, plate.lighter(150), plate, plate.darker(200));

    const QString line1 = QString::fromUtf8(logo.line1.data(), static_cast<int>(logo.line1.size()));
    const QString line2 = QString::fromUtf8(logo.line2.data(), static_cast<int>(logo.line2.size()));
    // The space keeps the last word of one line from joining the first of the next; emblemOf drops
    // the empty part when a line is empty.
    paintEmblem(p, emblemOf(line1 + QLatin1Char(' ') + line2), QPointF(31, 34), plate);

    // The name to the right of the emblem, as on the built-in logos.
    auto lines = twoLines(signFont(20), line1, line2, 72, 19);
    lines[0].translate(97, 31);
    lines[1].translate(97, 31);
    paintSignText(p, lines[0], Qt::white, kGoldLight, QColor(0, 0, 0, 200), 1.1,
                  QColor(0, 0, 0, 120), QPointF(1, 1.5));
    paintSignText(p, lines[1], kGoldLight, kGold, QColor(0, 0, 0, 200), 1.1, QColor(0, 0, 0, 120),
                  QPointF(1, 1.5));
    return image;
}

QImage pageTurnPlate(PageTurn turn, int page, int pageCount) {
    QImage image(kPageTurnSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of half a pixel keeps the whole width of the 1-pixel outline inside the image.
    const QRectF face = paintRimmedPlate(p, QRectF(0.5, 0.5, image.width() - 1, image.height() - 1),
                                         7, kPlateNavy.lighter(130), kPlateNavy, kNightBlue);

    const bool forward = turn == PageTurn::Forward;
    p.setPen(Qt::NoPen);
    p.setBrush(kSilverLight);
    // `page` counts from 0, so page 0 of 3 reads "PAGE 1 OF 3".
    p.drawPath(fittedText(signFont(20),
                          QStringLiteral("PAGE %1 OF %2").arg(page + 1).arg(pageCount),
                          QRectF(face.left() + 8, face.top() + 3, face.width() - 16, 7.5)));

    // The arrow stands on the side it points to, and the words take the rest of the face.
    const QRectF arrowBox = forward ? QRectF(face.right() - 20, face.top() + 18, 13, 22)
                                    : QRectF(face.left() + 7, face.top() + 18, 13, 22);
    QLinearGradient gold(0, arrowBox.top(), 0, arrowBox.bottom());
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(1, kGold);
    p.setPen(QPen(kGoldShadow, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(arrowPath(arrowBox, forward));

    const QString first = forward ? QStringLiteral("MORE") : QStringLiteral("BACK TO");
    // The page before has index page - 1 and so is numbered `page`: from index 2, shown as page 3,
    // the plate reads "BACK TO PAGE 2".
    const QString second = forward ? QStringLiteral("GAMES") : QStringLiteral("PAGE %1").arg(page);
    const qreal textLeft = forward ? face.left() + 5 : arrowBox.right() + 4;
    const qreal textRight = forward ? arrowBox.left() - 4 : face.right() - 5;
    auto lines = twoLines(signFont(16), first, second, textRight - textLeft, 15);
    // twoLines centres on x = 0 and already holds the step between the lines, so one shift to the
    // middle of the free room places both.
    const QPointF baseline((textLeft + textRight) / 2, face.top() + 27);
    lines[0].translate(baseline);
    lines[1].translate(baseline);
    for (const QPainterPath& line : lines) {
        paintSignText(p, line, kGoldLight, kGold, QColor(60, 30, 0), 0.8, QColor(0, 0, 0, 0),
                      QPointF());
    }
    return image;
}

} // namespace vexley::menu
