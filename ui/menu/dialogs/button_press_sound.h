#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

// Plays the button sound when the left mouse button goes down on a dialog's
// button. Keys that click the same button stay silent, so the sound belongs
// to the press, not to the click.

namespace vexley {

class ButtonPressSound : public QObject {
  public:
    ButtonPressSound(std::function<void()> play, QObject* parent);
    void watch(QAbstractButton* button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> play_;
};

} // namespace vexley
