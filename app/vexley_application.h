#pragma once

#include <QApplication>

#include <functional>

// The application object: titled "Vexley", with the built-in pictures, sounds
// and fonts ready and the program icon set. An error raised by an event
// handler is shown in the standard error box and the game goes on: the
// player never loses the game to one failed command.

namespace vexley {

class VexleyApplication final : public QApplication {
  public:
    using ErrorBox = std::function<void(const QString& message)>;

    VexleyApplication(int& argc, char** argv);

    // What shows an error's message; empty (as at start): the standard
    // critical message box.
    void setErrorBox(ErrorBox errorBox) { errorBox_ = std::move(errorBox); }

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows `message` as the program's error box.
    void showError(const QString& message) const;

  private:
    ErrorBox errorBox_;
};

} // namespace vexley
