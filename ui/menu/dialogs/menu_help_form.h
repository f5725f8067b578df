#pragma once

#include "ui/menu/dialogs/menu_help_pages.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QPushButton;
class QStackedWidget;

// The menu's help: three pages of instructions in a borderless window, with
// "Next Page", "Previous Page" and "Exit Help". The menu makes a new one for
// each showing, so it always opens on page 1. Enter and Escape close it.

namespace vexley {

class TMenuHelpForm : public QDialog {
  public:
    // `buttonSound` is played when the left mouse button goes down on any
    // of the buttons.
    explicit TMenuHelpForm(std::function<void()> buttonSound, QWidget* parent = nullptr);

    // Page 3 from page 2, else page 2.
    void nextPage();
    // Page 2 from page 3 (its "Previous Page" button takes the focus), else
    // page 1.
    void previousPage();
    // 0, 1 or 2.
    int currentPage() const;

    // The buttons of page `page`; null where that page has none.
    QPushButton* nextButton(int page) const { return pages_.at(page).next; }
    QPushButton* previousButton(int page) const { return pages_.at(page).previous; }
    QPushButton* exitButton(int page) const { return pages_.at(page).exit; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct PageButtons {
        QPushButton* next = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* exit = nullptr;
    };
    void buildPage(int index, const QImage& picture);
    void showPage(int index);

    std::function<void()> buttonSound_;
    QStackedWidget* book_;
    std::array<PageButtons, kMenuHelpPageCount> pages_{};
};

} // namespace vexley
