#pragma once

// The game screen a person plays: one window for both games, 801 x 600,
// frameless and centred, titled with the game's name. It draws what the round
// controller tells it (GameView) and hands every key, click and menu choice
// to the controller, which decides. The window sees every key first, so
// Space, Enter and the arrows never press a focused button; every way of
// closing asks the controller first.

#include "settings/profile_file.h"
#include "ui/game/round/card_source.h"
#include "ui/game/round/game_controller.h"
#include "ui/game/round/game_view.h"
#include "ui/game/round/strategy_lists.h"
#include "ui/game/screen/screen_look.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace vexley {

class CardArea;
class InfoArea;
class DrillVerdictPanel;
class MistakePanel;
class PaintBoxWidget;
class PayTablePage;
class ShadowCaption;
class SidePanel;
class CreditsPanel;

// What the screen asks of the program around it; every entry may be left
// empty, and then the screen does the plain thing.
struct GameScreenServices {
    // The colour dialogs: the colour chosen, or nothing when cancelled.
    // Empty: QColorDialog.
    std::function<std::optional<QColor>(const QColor& initial, const QString& title)> chooseColour;
    // Shows an error the screen cannot hand to a caller (a scheme picture
    // that cannot be read, a settings write that failed). Empty: a message box.
    std::function<void(const QString& message)> showError;
    // The cards of the rounds; empty: the shuffled decks.
    std::function<std::unique_ptr<CardSource>()> cards;
    // The derived strategy lists of the "Strategy Table" advisor; empty:
    // read from the cache or derived on a thread of their own.
    std::function<std::unique_ptr<StrategyLists>()> strategyLists;
};

class GameScreen final : public QWidget, public GameView {
  public:
    static constexpr int kWidth = 801;
    static constexpr int kHeight = 600;

    // Builds the screen with the look of the session's current scheme. The
    // session must outlive the screen.
    GameScreen(TCorvishSession& session, const GameParameters& parameters,
               GameScreenServices services = {}, QWidget* parent = nullptr);
    ~GameScreen() override;

    // Binds the meters and strips and shows the game's last round.
    void open();

    GameController& controller() { return *controller_; }
    const ScreenLook& look() const { return look_; }
    QColor backgroundColour() const { return background_; }
    QColor paysPanelColour() const { return paysPanel_; }

    // The parts, for tests and the benchmark.
    CardArea& cardArea() { return *cardArea_; }
    SidePanel& sidePanel(int side) { return side == 0 ? *leftPanel_ : *rightPanel_; }
    InfoArea& infoArea() { return *infoArea_; }
    MistakePanel& mistakePanel() { return *mistakePanel_; }
    DrillVerdictPanel& drillVerdictPanel() { return *drillVerdict_; }
    PayTablePage& payTablePage() { return *payPage_; }
    PaintBoxWidget& buttonStrip() { return *buttonStrip_; }
    PaintBoxWidget& creditMeter();
    QWidget& gamePage() { return *gamePage_; }
    const ShadowCaption& gameStatusCaption() const { return *gameStatus_; }
    QString creditHint() const;

    // The screen has closed (the owner may now destroy it).
    std::function<void()> onClosed;

    // --- GameView ---------------------------------------------------------
    GameBoxes boxes() override;
    void paintCardFace(int hand, int position, Card card) override;
    void paintCardBack(int hand, int position, CardBack back) override;
    void paintOval(int hand, int image, std::int32_t bet) override;
    void composeImages() override;
    void clearCardArea() override;
    void showHeld(int position, bool held) override;
    void showBet(std::int32_t bet) override;
    void showInfoPage(InfoPage page) override;
    void setInfoMessage(const QString& text, QColor colour) override;
    void showPossible(const QString& name) override;
    void clearPossible() override;
    void showWinPicture(bool shown) override;
    void showHandWin(int hand, const HandWinDisplay& display) override;
    void hideHandWin(int hand) override;
    void showGameOver(bool shown) override;
    void showPlayMode(const QString& caption) override;
    void updatePayPanels(const PayPanelFigures& figures) override;
    void hidePayFigures() override;
    void setOrBetterShadowCaption(const QString& caption) override;
    void showPage(GamePage page) override;
    void showPayPage(const PayPageFigures& figures) override;
    void setPopupEnabled(bool enabled) override;
    void setCursorHidden(bool hidden) override;
    void showMistakePanel(const MistakePanelDisplay& panel) override;
    void hideMistakePanel() override;
    void showDrillVerdict(const DrillVerdictDisplay& verdict) override;
    void hideDrillVerdict() override;
    void setTimerEnabled(bool enabled) override;
    void closeScreen() override;
    void minimizeApplication() override;
    void showStrategyTable(int gameId, bool altPayTable,
                           const std::optional<CustomPays>& customPays) override;
    void showHandAnalysis(const HandAnalysisRequest& request) override;
    std::optional<CustomPays> choosePayTable(int gameId, const CustomPays& inForce) override;
    bool chooseBackgroundColour() override;
    void choosePaysPanelColour() override;
    void showError(const QString& message) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildGamePage();
    void applyLook();
    void setBackground(const QColor& colour);
    bool handleKeyPress(QKeyEvent* event);
    bool handleKeyRelease(QKeyEvent* event);
    bool handleMistakePanelKey(QKeyEvent* event);
    void cardPress(Qt::MouseButton button, QPoint point);
    void cardMove(Qt::MouseButtons buttons, QPoint point);
    void saveColours();
    std::optional<QColor> chooseColour(const QColor& initial, const QString& title);

    TCorvishSession& session_;
    const GameParameters& parameters_;
    GameScreenServices services_;
    Profile& settings_; // the session's settings file
    ScreenLook look_;
    QStringList lookProblems_;
    QColor background_;
    QColor paysPanel_;

    QWidget* gamePage_ = nullptr;
    PayTablePage* payPage_ = nullptr;
    SidePanel* leftPanel_ = nullptr;
    SidePanel* rightPanel_ = nullptr;
    CardArea* cardArea_ = nullptr;
    InfoArea* infoArea_ = nullptr;
    CreditsPanel* credits_ = nullptr;
    PaintBoxWidget* buttonStrip_ = nullptr;
    MistakePanel* mistakePanel_ = nullptr;
    DrillVerdictPanel* drillVerdict_ = nullptr;
    ShadowCaption* betCaption_ = nullptr;
    ShadowCaption* betNumber_ = nullptr;
    ShadowCaption* playMode_ = nullptr;
    ShadowCaption* gameName_ = nullptr;
    ShadowCaption* gameStatus_ = nullptr;
    QTimer* timer_ = nullptr;

    std::unique_ptr<StrategyLists> strategyLists_; // outlives the controller
    std::unique_ptr<GameController> controller_;
    bool popupEnabled_ = true;
    bool cursorHidden_ = false;
    bool controlAlone_ = false; // CONTROL is down and no other key came since
    bool coloursSaved_ = false;
};

} // namespace vexley
