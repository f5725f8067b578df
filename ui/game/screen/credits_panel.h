#pragma once

// The black credits panel at the bottom right of the game page: the credit
// meter and the CREDITS picture. A click anywhere on it inserts bills;
// resting the pointer on it shows the bank's cash value.

#include <QImage>
#include <QWidget>

#include <functional>

namespace vexley {

class PaintBoxWidget;

class CreditsPanel final : public QWidget {
  public:
    static constexpr int kWidth = 371;
    static constexpr int kHeight = 49;

    explicit CreditsPanel(QWidget* parent);

    void setPicture(const QImage& picture);
    PaintBoxWidget& meter() { return *meter_; }

    std::function<void()> onClick;
    std::function<QString()> hint;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    PaintBoxWidget* meter_;
};

} // namespace vexley
