/*
 * The game's window, standing between the player and the GameController. Mouse and key events are
 * turned into controller calls, and the controller answers through the view methods, which pass
 * the work to the card area, panels, captions and dialogs. The constructor loads the look, builds
 * the pages and only then creates the controller; open() must follow to report look problems,
 * start the game and run the timer. The game page and the pay-table page share one area and take
 * turns. Closing asks the controller first and then saves the two colours the player can change.
 */
#include "ui/game/screen/game_screen.h"

#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "session/number_format.h"
#include "ui/game/dialogs/hand_analysis_dialog.h"
#include "ui/game/dialogs/pay_table_dialog.h"
#include "ui/game/dialogs/strategy_table_dialog.h"
#include "ui/game/round/background_strategy_lists.h"
#include "ui/game/screen/card_area.h"
#include "ui/game/screen/credits_panel.h"
#include "ui/game/screen/drill_verdict_panel.h"
#include "ui/game/screen/info_area.h"
#include "ui/game/screen/mistake_panel.h"
#include "ui/game/screen/pay_table_page.h"
#include "ui/game/screen/popup_qmenu.h"
#include "ui/game/screen/screen_colours.h"
#include "ui/game/screen/side_panel.h"
#include "ui/game/screen/win_panel.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/paint_box_widget.h"
#include "ui/toolkit/shadow_caption.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace vexley {

namespace {

// Everything sits on a page at (4, 4), 793 x 588, inside the window's edges.
const QRect kPageArea(4, 4, 793, 588);
// These positions are relative to the page and not to the window: the card area's left top corner
// at (145, 8) lies at (149, 12) in the window.
const QRect kCardArea(145, 8, kCardAreaWidth, kCardAreaHeight);
const QPoint kLeftPanelAt(0, 0);
const QPoint kRightPanelAt(664, 0);
const QPoint kInfoAreaAt(15, 476);
const QPoint kCreditsAt(401, 479);
const QRect kButtonStrip(18, 533, 757, 29);
// The drill verdict panel is placed here as well.
const QPoint kMistakePanelAt(16, 476);
const QRect kBetCaption(300, 483, 64, 20);
const QRect kBetNumber(300, 503, 64, 22);
// The bottom line: play mode, game name and game status.
constexpr int kBottomLineTop = 561;
constexpr int kBottomLineHeight = 22;

// In milliseconds, so the controller gets two ticks a second while the timer runs.
constexpr int kTimerInterval = 500;

CaptionStyle bottomLineStyle(const QColor& face, const QColor& shadow, Qt::Alignment alignment) {
    CaptionStyle style;
    style.font = gameFont(GameFace::Arial, 15, true);
    style.face = face;
    style.shadow = shadow;
    style.shadowOffset = QPoint(1, 2);
    style.alignment = alignment | Qt::AlignTop;
    return style;
}

} // namespace

GameScreen::GameScreen(TCorvishSession& session, const GameParameters& parameters,
                       GameScreenServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), session_(session),
      parameters_(parameters), services_(std::move(services)), settings_(session.Settings()) {
    setWindowTitle(session.GameName(parameters.gameId));
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    // The scheme's look comes first: the card area composes its cards over
    // the background it is given.
    look_ = loadScreenLook(session.Schemes(), settings_, lookProblems_);
    // These two are kept apart from look_ because the player can change them while the screen is
    // open; saveColours writes these values and not the loaded ones.
    background_ = look_.background;
    paysPanel_ = look_.paysPanel;

    // Both pages must exist before applyLook, which hands colours and pictures to their parts.
    buildGamePage();
    payPage_ = new PayTablePage(parameters_, this);
    payPage_->setGeometry(kPageArea);
    payPage_->hide();
    applyLook();

    timer_ = new QTimer(this);
    timer_->setInterval(kTimerInterval);
    // The lambda looks up controller_ when the timer fires, so it may be connected before the
    // controller is made. The timer is not started here.
    connect(timer_, &QTimer::timeout, this, [this] { controller_->TimerTick(); });

    std::unique_ptr<CardSource> cards = services_.cards ? services_.cards() : nullptr;
    controller_ =
        std::make_unique<GameController>(session_, settings_, *this, parameters_, std::move(cards));
    // The screen owns the lists and the controller receives a plain pointer, so they have to stay
    // alive as long as the controller uses them.
    strategyLists_ = services_.strategyLists ? services_.strategyLists()
                                             : std::make_unique<BackgroundStrategyLists>();
    controller_->SetStrategyLists(strategyLists_.get());
    // Filtering at the application catches keys whichever child has the focus. It is installed
    // after the controller exists, since the key handlers call it without a null check.
    qApp->installEventFilter(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

GameScreen::~GameScreen() {
    // The filter must go before the controller is destroyed, or a late key or strip event would be
    // sent to a null pointer.
    qApp->removeEventFilter(this);
    // The override cursor belongs to the whole application and would outlast this window with the
    // pointer still invisible.
    if (cursorHidden_) {
        QApplication::restoreOverrideCursor();
    }
    // The round goes first: it saves the last round and lets go of the
    // meters and strips while the screen's parts still exist.
    controller_.reset();
}

// The controller does not exist yet while this runs. The callbacks therefore capture the screen
// and look up controller_ when they are called.
void GameScreen::buildGamePage() {
    gamePage_ = new QWidget(this);
    gamePage_->setGeometry(kPageArea);

    leftPanel_ = new SidePanel(SidePanel::Side::Left, parameters_.rules(), gamePage_);
    leftPanel_->move(kLeftPanelAt);
    rightPanel_ = new SidePanel(SidePanel::Side::Right, parameters_.rules(), gamePage_);
    rightPanel_->move(kRightPanelAt);

    cardArea_ = new CardArea(look_.cardGraphics, look_.ovals, gamePage_);
    cardArea_->move(kCardArea.topLeft());
    cardArea_->onPress = [this](Qt::MouseButton button, QPoint point) { cardPress(button, point); };
    cardArea_->onMove = [this](Qt::MouseButtons buttons, QPoint point) {
        cardMove(buttons, point);
    };

    infoArea_ = new InfoArea(gamePage_);
    infoArea_->move(kInfoAreaAt);

    credits_ = new CreditsPanel(gamePage_);
    credits_->move(kCreditsAt);
    credits_->onClick = [this] { controller_->InsertBillsClick(); };
    credits_->hint = [this] { return creditHint(); };
    if (parameters_.handPointOverStrip) {
        credits_->setCursor(Qt::PointingHandCursor);
    }

    buttonStrip_ = new PaintBoxWidget(Qt::black, gamePage_);
    buttonStrip_->setGeometry(kButtonStrip);
    buttonStrip_->box().resize(kButtonStrip.size());
    buttonStrip_->installEventFilter(this);
    if (parameters_.handPointOverStrip) {
        buttonStrip_->setCursor(Qt::PointingHandCursor);
    }

    // The bet, play mode, game name and status captions take their colours here once; applyLook
    // does not recolour them.
    const QColor face = look_.captionFace;
    const QColor shadow = look_.captionShadow;
    CaptionStyle betStyle = bottomLineStyle(face, shadow, Qt::AlignHCenter);
    betStyle.shadowOffset = QPoint(1, 1);
    betCaption_ = new ShadowCaption(betStyle, gamePage_);
    betCaption_->setGeometry(kBetCaption);
    betCaption_->setText(QStringLiteral("BET"));
    CaptionStyle numberStyle = betStyle;
    numberStyle.font = gameFont(GameFace::Arial, 17, true);
    betNumber_ = new ShadowCaption(numberStyle, gamePage_);
    betNumber_->setGeometry(kBetNumber);
    betNumber_->setText(QStringLiteral("0"));

    playMode_ = new ShadowCaption(bottomLineStyle(face, shadow, Qt::AlignLeft), gamePage_);
    playMode_->setGeometry(20, kBottomLineTop, 200, kBottomLineHeight);
    gameName_ = new ShadowCaption(bottomLineStyle(face, shadow, Qt::AlignLeft), gamePage_);
    gameName_->setGeometry(342, kBottomLineTop, 220, kBottomLineHeight);
    gameName_->setText(session_.GameName(parameters_.gameId));
    gameStatus_ = new ShadowCaption(bottomLineStyle(face, shadow, Qt::AlignLeft), gamePage_);
    gameStatus_->setGeometry(682, kBottomLineTop, 100, kBottomLineHeight);
    // The text never changes after this; showGameOver merely shows or hides the caption.
    gameStatus_->setText(QStringLiteral("Game Over"));
    gameStatus_->hide();

    // Later children stack above earlier ones, so creating these two last puts them over the info
    // area, credits and captions.
    mistakePanel_ = new MistakePanel(gamePage_);
    mistakePanel_->move(kMistakePanelAt);
    drillVerdict_ = new DrillVerdictPanel(gamePage_);
    drillVerdict_->move(kMistakePanelAt);
    mistakePanel_->onContinue = [this] { controller_->ContinueClick(); };
    mistakePanel_->onCancel = [this] { controller_->CancelClick(); };
    mistakePanel_->onButtonMouseDown = [this] { controller_->PanelButtonDown(); };
    mistakePanel_->onErrorSound = [this](bool checked) { controller_->ErrorSoundClick(checked); };
}

void GameScreen::applyLook() {
    setBackground(background_);
    cardArea_->clear();
    cardArea_->setHeldColours(look_.captionFace, look_.captionShadow);
    for (SidePanel* panel : {leftPanel_, rightPanel_}) {
        panel->setPictures(look_.pays, look_.border);
    }
    leftPanel_->setSkin(look_.skinLeft);
    rightPanel_->setSkin(look_.skinRight);
    infoArea_->setWinPicture(look_.win);
    credits_->setPicture(look_.credits);
    payPage_->setCaptionColours(look_.captionFace, look_.captionShadow);
    for (int h = 0; h < kHandCount; ++h) {
        cardArea_->winPanel(h).setPanelColour(paysPanel_);
    }
}

void GameScreen::setBackground(const QColor& colour) {
    // The colour is stored first because paintEvent, the colour chooser and saveColours all read
    // it from here.
    background_ = colour;
    QPalette palette = gamePage_->palette();
    palette.setColor(QPalette::Window, colour);
    gamePage_->setPalette(palette);
    // A child widget does not paint its palette's window colour unless this is set. The update at
    // the end repaints the frame around the page, which paintEvent draws from background_.
    gamePage_->setAutoFillBackground(true);
    cardArea_->setBackground(colour);
    leftPanel_->setBackground(colour);
    rightPanel_->setBackground(colour);
    infoArea_->setBackground(colour);
    payPage_->setBackground(colour);
    update();
}

// Problems found while loading the look were collected in the constructor and are shown now,
// before play begins. The list is then emptied, so another call would not repeat them.
void GameScreen::open() {
    for (const QString& problem : std::as_const(lookProblems_)) {
        showError(problem);
    }
    lookProblems_.clear();
    controller_->Open();
    timer_->start();
}

PaintBoxWidget& GameScreen::creditMeter() {
    return credits_->meter();
}

QString GameScreen::creditHint() const {
    // Working in double keeps the cents: 10 credits at 4 to the dollar give 2.5 dollars.
    const double dollars =
        static_cast<double>(session_.Credits) / creditsPerDollar(session_.CreditValue);
    return formatMoney(dollars);
}

// --- GameView ------------------------------------------------------------------

GameBoxes GameScreen::boxes() {
    // These point into boxes that belong to the child widgets, so they are valid only while those
    // widgets live. This is the reason the destructor drops the controller first.
    return GameBoxes{&credits_->meter().box(), &infoArea_->winMeter().box(), &buttonStrip_->box(),
                     &payPage_->strip().box()};
}

void GameScreen::paintCardFace(int hand, int position, Card card) {
    cardArea_->paintFace(hand, position, card);
}

void GameScreen::paintCardBack(int hand, int position, CardBack back) {
    cardArea_->paintBack(hand, position, back);
}

void GameScreen::paintOval(int hand, int image, std::int32_t bet) {
    cardArea_->paintOval(hand, image, bet);
}

void GameScreen::composeImages() {
    cardArea_->compose();
}

void GameScreen::clearCardArea() {
    cardArea_->clear();
}

void GameScreen::showHeld(int position, bool held) {
    cardArea_->showHeld(position, held);
}

void GameScreen::showBet(std::int32_t bet) {
    betNumber_->setText(QString::number(bet));
}

void GameScreen::showInfoPage(InfoPage page) {
    infoArea_->showPage(page);
}

void GameScreen::setInfoMessage(const QString& text, QColor colour) {
    infoArea_->setMessage(text, colour);
}

void GameScreen::showPossible(const QString& name) {
    infoArea_->setPossible(name);
    infoArea_->showPage(InfoPage::Possible);
}

// Empties the name but leaves the current info page showing, unlike showPossible, which also
// switches to its page.
void GameScreen::clearPossible() {
    infoArea_->setPossible(QString());
}

void GameScreen::showWinPicture(bool shown) {
    infoArea_->showWinPicture(shown);
}

void GameScreen::showHandWin(int hand, const HandWinDisplay& display) {
    WinPanel& panel = cardArea_->winPanel(hand);
    panel.setPanelColour(paysPanel_);
    panel.showWin(display);
}

void GameScreen::hideHandWin(int hand) {
    cardArea_->winPanel(hand).hide();
}

void GameScreen::showGameOver(bool shown) {
    gameStatus_->setVisible(shown);
}

void GameScreen::showPlayMode(const QString& caption) {
    playMode_->setText(caption);
}

// Both side panels get the same figures; the gold box is set for each hand's win panel separately.
void GameScreen::updatePayPanels(const PayPanelFigures& figures) {
    leftPanel_->setFigures(figures);
    rightPanel_->setFigures(figures);
    for (int h = 0; h < kHandCount; ++h) {
        cardArea_->winPanel(h).setGoldBox(figures.goldWinBox[static_cast<std::size_t>(h)]);
    }
}

void GameScreen::hidePayFigures() {
    leftPanel_->hideFigures();
    rightPanel_->hideFigures();
}

void GameScreen::setOrBetterShadowCaption(const QString& caption) {
    rightPanel_->setOrBetterShadow(caption);
}

void GameScreen::showPage(GamePage page) {
    // Both visibilities come from one flag, so exactly one of the pages is switched on.
    const bool game = page == GamePage::Game;
    gamePage_->setVisible(game);
    payPage_->setVisible(!game);
}

void GameScreen::showPayPage(const PayPageFigures& figures) {
    payPage_->setFigures(figures);
}

void GameScreen::setPopupEnabled(bool enabled) {
    popupEnabled_ = enabled;
}

void GameScreen::setCursorHidden(bool hidden) {
    // Qt keeps override cursors on a stack. Hiding twice would push two blank cursors, and a
    // single restore would then leave the pointer invisible, so a repeated request must do
    // nothing.
    if (hidden == cursorHidden_) {
        return;
    }
    cursorHidden_ = hidden;
    if (hidden) {
        QApplication::setOverrideCursor(Qt::BlankCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void GameScreen::showMistakePanel(const MistakePanelDisplay& panel) {
    // The panel covers the info area but for its left edge; the area steps
    // aside while the panel shows.
    infoArea_->hide();
    mistakePanel_->open(panel);
}

void GameScreen::showDrillVerdict(const DrillVerdictDisplay& verdict) {
    drillVerdict_->open(verdict);
}

// The info area needs no restoring here, because showDrillVerdict lays its panel over it without
// hiding it.
void GameScreen::hideDrillVerdict() {
    drillVerdict_->hide();
}

void GameScreen::hideMistakePanel() {
    mistakePanel_->hide();
    infoArea_->show();
    // The focus may have been on one of the panel's buttons, so it is given back to the screen.
    setFocus(Qt::OtherFocusReason);
}

void GameScreen::setTimerEnabled(bool enabled) {
    if (enabled) {
        timer_->start();
    } else {
        timer_->stop();
    }
}

// The queued close() still goes through closeEvent, where the controller can refuse it.
void GameScreen::closeScreen() {
    // The command that asked is still running; the window closes once it
    // has returned.
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void GameScreen::minimizeApplication() {
    // This covers every visible top-level window of the application, so an open dialog is
    // minimised along with the screen.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->showMinimized();
        }
    }
}

void GameScreen::showStrategyTable(int gameId, bool altPayTable,
                                   const std::optional<CustomPays>& customPays) {
    TStrategyTable dialog(session_, this);
    dialog.fillGame(gameRules(gameId), altPayTable, customPays);
    dialog.exec();
}

void GameScreen::showHandAnalysis(const HandAnalysisRequest& request) {
    HandAnalysisDialog dialog(session_, request, this);
    dialog.exec();
}

// An empty result means the dialog was cancelled, and the caller can tell it from a table that was
// chosen.
std::optional<CustomPays> GameScreen::choosePayTable(int gameId, const CustomPays& inForce) {
    PayTableDialog dialog(session_, gameId, inForce, this);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}

std::optional<QColor> GameScreen::chooseColour(const QColor& initial, const QString& title) {
    // A supplied chooser replaces the dialog completely, and its answer is returned unchanged, an
    // empty one included.
    if (services_.chooseColour) {
        return services_.chooseColour(initial, title);
    }
    QColorDialog dialog(initial, this);
    dialog.setWindowTitle(title);
    applyGameDialogLook(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

// Returns whether a colour was chosen. The new colour takes effect at once but is not written to
// the settings until the screen closes.
bool GameScreen::chooseBackgroundColour() {
    const std::optional<QColor> chosen =
        chooseColour(background_, QStringLiteral("Background Color"));
    if (!chosen) {
        return false;
    }
    setBackground(*chosen);
    return true;
}

void GameScreen::choosePaysPanelColour() {
    const std::optional<QColor> chosen =
        chooseColour(paysPanel_, QStringLiteral("Pays Panel Color"));
    if (!chosen) {
        return;
    }
    paysPanel_ = *chosen;
    // The win panels hold their own colour, so all of them are told now and not just when their
    // next win is shown.
    for (int h = 0; h < kHandCount; ++h) {
        cardArea_->winPanel(h).setPanelColour(paysPanel_);
    }
}

void GameScreen::showError(const QString& message) {
    if (services_.showError) {
        services_.showError(message);
        return;
    }
    // While the screen is not visible the message box gets no parent and stands on its own.
    QMessageBox::warning(isVisible() ? this : nullptr, windowTitle(), message);
}

// --- Input -----------------------------------------------------------------------

bool GameScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // The filter sees keys of the whole application, dialogs included, and leaves those of
        // other windows alone. Qt also offers a key to the native window object before the widget;
        // that receiver is not a QWidget, so the key is let through here and handled when it
        // reaches the widget.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != this) {
            return false;
        }
        // Every key but Escape is taken at its first stop, so it never
        // travels on to a parent and is handled once.
        auto* key = static_cast<QKeyEvent*>(event);
        return type == QEvent::KeyPress ? handleKeyPress(key) : handleKeyRelease(key);
    }
    if (watched == buttonStrip_ || watched == &payPage_->strip()) {
        if (type == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The position is relative to the strip that received the press, so no conversion from
            // window coordinates is needed.
            const QPoint at = mouse->position().toPoint();
            const bool left = mouse->button() == Qt::LeftButton;
            if (watched == buttonStrip_) {
                controller_->ClickMainStrip(left, at.x(), at.y());
            } else {
                controller_->ClickPayStrip(left, at.x(), at.y());
            }
            return left;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool GameScreen::handleKeyPress(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Control) {
        // Another key pressed while CONTROL is down cancels the pending bet. This comes before the
        // early returns below, so Escape cancels it too.
        controlAlone_ = false;
    }
    if (key == Qt::Key_Escape) {
        // Escape answers the mistake panel's Cancel and leaves the pay-table
        // page; otherwise it goes on its way to the count-up's wait, which
        // watches for it.
        if (controller_->TakesEscape()) {
            controller_->KeyDown(Qt::Key_Escape);
            return true;
        }
        return false;
    }
    // Repeats are swallowed, so a key held down acts once. Escape has been dealt with above and is
    // not affected.
    if (event->isAutoRepeat()) {
        return true;
    }
    // While the panel shows, it takes each remaining key before the tests below. ALT+F4 therefore
    // does not close the screen, and CONTROL does not prepare a bet.
    if (controller_->MistakePanelShown()) {
        return handleMistakePanelKey(event);
    }
    // The modifiers must match exactly: with SHIFT held as well, the key goes on to the
    // controller.
    if (key == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        close();
        return true;
    }
    if (key == Qt::Key_Control) {
        // CONTROL bets when it is let go without another key in between, so
        // CONTROL+M minimises without betting.
        controlAlone_ = true;
        return true;
    }
    // The menu's shortcuts and the game's keys are the controller's.
    controller_->KeyDown(key, event->modifiers());
    return true;
}

bool GameScreen::handleKeyRelease(QKeyEvent* event) {
    // An Escape release is passed on like a press that the controller does not take.
    if (event->key() == Qt::Key_Escape) {
        return false;
    }
    // Some platforms send a release with every automatic repeat, and those must not count as
    // letting go.
    if (event->key() == Qt::Key_Control && !event->isAutoRepeat() && controlAlone_) {
        controlAlone_ = false;
        // The panel may have opened between press and release; the bet is then dropped, not
        // postponed.
        if (!controller_->MistakePanelShown()) {
            controller_->KeyDown(Qt::Key_Control);
        }
    }
    return true;
}

bool GameScreen::handleMistakePanelKey(QKeyEvent* event) {
    QPushButton& continueButton = mistakePanel_->continueButton();
    QPushButton& cancelButton = mistakePanel_->cancelButton();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Continue needs the focus to be chosen. In any other case, even with the focus on neither
        // button, these keys mean Cancel.
        if (continueButton.hasFocus()) {
            // The controller hears of the key before the click, because the click may run
            // onContinue at once.
            controller_->ContinueKeyPress();
            continueButton.click();
        } else {
            cancelButton.click();
        }
        return true;
    // With two buttons, every direction means the other one. If neither has the focus, Continue
    // gets it.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        (continueButton.hasFocus() ? cancelButton : continueButton).setFocus(Qt::TabFocusReason);
        return true;
    default:
        // Any other key that types a character is reported if Continue has the focus: a letter
        // counts, while SHIFT alone has no text and does not. The key is swallowed either way.
        if (!event->text().isEmpty() && continueButton.hasFocus()) {
            controller_->ContinueKeyPress();
        }
        return true;
    }
}

void GameScreen::cardPress(Qt::MouseButton button, QPoint point) {
    controller_->ClickCard(button == Qt::LeftButton, point.x(), point.y());
}

void GameScreen::cardMove(Qt::MouseButtons buttons, QPoint point) {
    // The controller decides which cursor fits and is told whether the left button is down during
    // the move. Unchanged leaves the present cursor alone.
    switch (controller_->MoveOverCards(buttons & Qt::LeftButton, point.x(), point.y())) {
    case CardCursor::Unchanged:
        break;
    case CardCursor::Default:
        cardArea_->unsetCursor();
        break;
    case CardCursor::HandPoint:
        cardArea_->setCursor(Qt::PointingHandCursor);
        break;
    }
}

void GameScreen::contextMenuEvent(QContextMenuEvent* event) {
    // The menu needs both consents: the flag last set through setPopupEnabled and the controller's
    // own answer at this moment.
    if (!popupEnabled_ || !controller_->PopupEnabled()) {
        return;
    }
    QMenu menu(this);
    fillPopupMenu(menu, controller_->PopupMenu());
    const QAction* chosen = menu.exec(event->globalPos());
    // The result is null when the menu is dismissed, and an action without data stands for no
    // item. The action belongs to the local menu, so it has to be read before this method returns.
    if (chosen != nullptr && chosen->data().isValid()) {
        controller_->ChoosePopupItem(static_cast<PopupItem>(chosen->data().toInt()));
    }
}

// --- Closing -----------------------------------------------------------------------

void GameScreen::closeEvent(QCloseEvent* event) {
    // The controller may refuse, in which case the timer keeps running and nothing is saved.
    if (!controller_->CloseQuery()) {
        event->ignore();
        return;
    }
    // The timer stops before saving because a failed save can open a message box, whose event loop
    // would otherwise let ticks through to the controller.
    timer_->stop();
    saveColours();
    event->accept();
    if (onClosed) {
        onClosed();
    }
}

void GameScreen::saveColours() {
    if (coloursSaved_) {
        return;
    }
    // The flag is set before the attempt, so a failed write is reported once and not tried again
    // if another close event arrives.
    coloursSaved_ = true;
    try {
        saveScreenColours(session_.Schemes(), settings_, background_, paysPanel_);
    } catch (const ProfileWriteError& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

void GameScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    // A raised edge around the window and a sunken one two pixels inside.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    // The edge colours follow the background's brightness: a value of 90 gives 180 for light and
    // 30 for dark. On a black background both stay black and the edges cannot be seen.
    const QColor light = background_.lighter(200);
    const QColor dark = background_.darker(300);
    painter.setPen(light);
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    // Dark and light change sides for the inner rectangle, which makes it look sunken where the
    // outer one looks raised.
    painter.setPen(dark);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(light);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

} // namespace vexley
