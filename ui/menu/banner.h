#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

// A scrolling banner: its text enters at the right edge and moves left by a
// step every interval. Each step reports the new scroll offset (how far the
// text has moved in from the right edge); whoever runs the banner decides
// when it has scrolled far enough and stops it.

namespace vexley {

class TBanner : public QWidget {
    Q_OBJECT

  public:
    explicit TBanner(QWidget* parent = nullptr);

    // A new text also stops the banner.
    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setInterval(int ms) { timer_.setInterval(ms); }
    void setStep(int pixels) { step_ = pixels; }
    void setTextColour(QColor colour);

    // Start from offset 0, or stop where it is.
    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }
    int offset() const { return offset_; }
    int interval() const { return timer_.interval(); }
    int step() const { return step_; }

    // The width of a text in the banner's font.
    int textWidth(const QString& text) const;

  Q_SIGNALS:
    void scrolled(int offset);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void advance();

    QString text_;
    QColor textColour_{255, 255, 0};
    QTimer timer_;
    int step_ = 2;
    int offset_ = 0;
};

} // namespace vexley
