#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

// A transparent clickable area over a picture that opens a web page with the
// desktop's browser. It takes only absolute http and https addresses
// (safeWebAddress): any other address disables it, so a scheme cannot make
// the game open a local file or start a program.

namespace vexley {

class TURLLabel : public QWidget {
  public:
    explicit TURLLabel(QWidget* parent = nullptr);

    // Sets the address; answers whether it was accepted (and the area is
    // now enabled).
    bool setAddress(const QString& address);
    bool setAddress(const std::optional<QUrl>& address);
    const std::optional<QUrl>& address() const { return address_; }
    void setHint(const QString& hint);
    void setAreaEnabled(bool enabled);
    // Enabled and holding an accepted address: it answers clicks and shows
    // its hint. An inactive area lets the mouse through to what is under it.
    bool isActive() const { return active_; }
    const QString& hint() const { return hint_; }

    // Opens the address; the default opens it with QDesktopServices. Tests
    // put their own here.
    void setOpener(std::function<void(const QUrl&)> opener) { opener_ = std::move(opener); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void updateState();

    std::optional<QUrl> address_;
    QString hint_;
    bool wanted_ = true;
    bool active_ = false;
    std::function<void(const QUrl&)> opener_;
};

} // namespace vexley
