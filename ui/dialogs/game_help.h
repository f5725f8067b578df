#pragma once

// The game screens' help: three pages on betting, holding and drawing, the
// playing modes and pay tables, and a few facts about the game, and a fourth
// on the current game itself (its pay tables, what is special, the returns
// of its two tables with perfect play, counted while the help is open; the
// second page quotes the same returns), titled with the game's name. It always opens on the first
// page; "Exit Help", Escape and Enter (while no other button has the focus) close it, and a left
// press on any of its buttons clicks.
//
//     TGameHelpForm help(session, screen);
//     help.exec();

#include <QDialog>

#include <array>
#include <thread>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vexley {

class TCorvishSession;

class TGameHelpForm : public QDialog {
    Q_OBJECT

  public:
    explicit TGameHelpForm(TCorvishSession& session, QWidget* parent = nullptr);
    // Waits for the count of the returns, if it still runs.
    ~TGameHelpForm() override;

    static constexpr int kPageCount = 4;
    static constexpr int kGamePage = 3;

    // The returns are on the pages that quote them (the count has finished).
    bool returnsShown() const { return returnsShown_; }

    // The page showing, 0..2, and the buttons of a page (null where the
    // page has none).
    int currentPage() const;
    QPushButton* nextButton(int page) const { return next_[static_cast<std::size_t>(page)]; }
    QPushButton* previousButton(int page) const {
        return previous_[static_cast<std::size_t>(page)];
    }
    QPushButton* exitButton(int page) const { return exit_[static_cast<std::size_t>(page)]; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* buildPage(int page, const QString& title);
    void goToPage(int page, QPushButton* focus);

    TCorvishSession& session_;
    int gameId_ = 0;
    QStackedWidget* book_ = nullptr;
    std::array<QLabel*, kPageCount> bodies_{};
    bool returnsShown_ = false;
    std::thread returnsCount_;
    std::array<QPushButton*, kPageCount> next_{};
    std::array<QPushButton*, kPageCount> previous_{};
    std::array<QPushButton*, kPageCount> exit_{};
};

} // namespace vexley
