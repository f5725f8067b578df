#pragma once

// A caption drawn twice: a shadow offset to the lower right and the face over
// it. Every caption of the game screen is drawn this way; both carry the same
// text unless a game asks for a shadow of its own (Bonus Deluxe marks its pay
// table on the shadow of "or better").

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

class QPainter;

namespace vexley {

struct CaptionStyle {
    QFont font;
    QColor face = Qt::white;
    QColor shadow = Qt::black;
    QPoint shadowOffset{1, 1};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Draws the shadow, then the face, into `area`; `shadowText` empty means the
// shadow shows `text`.
void drawShadowText(QPainter& painter, const QRect& area, const CaptionStyle& style,
                    const QString& text, const QString& shadowText = {});

class ShadowCaption final : public QWidget {
  public:
    ShadowCaption(const CaptionStyle& style, QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setShadowText(const QString& text);
    void setColours(const QColor& face, const QColor& shadow);
    const CaptionStyle& style() const { return style_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CaptionStyle style_;
    QString text_;
    QString shadowText_;
};

} // namespace vexley
