#pragma once

// The about box of the menu and the game screens: the game's name, its
// emblem, what it is, its version and maker, and an OK button. OK, Space,
// Enter and Escape close it; a left press on OK clicks.
//
//     TAboutBox about(session, parent);
//     about.exec();

#include <QDialog>

class QPushButton;

namespace vexley {

class TCorvishSession;

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(TCorvishSession& session, QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }

  private:
    QPushButton* ok_ = nullptr;
};

} // namespace vexley
