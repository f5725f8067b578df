/*
 * Runs the menu: it turns keys, clicks, popup commands and timer ticks into changes of the
 * session, and shows the result through the view and the logo box. open() must come first, as it
 * loads the look and starts the hooks and the timer. Launching a game sets busy_, which turns away
 * further input until the menu is back. The info line and the banner share bannerRunning_, blink_
 * and ticks_: the line blinks while the banner rests, and a refreshed line stops the banner and
 * starts the wait again.
 */
#include "ui/menu/menu_controller.h"

#include "engine/game_catalogue.h"
#include "session/corvish_session.h"
#include "session/number_format.h"
#include "settings/scheme_bitmaps.h"
#include "strategy/trainer_link.h"
#include "ui/menu/game_launcher.h"
#include "ui/menu/menu_geometry.h"
#include "ui/menu/menu_view.h"

#include <algorithm>
#include <exception>

namespace vexley {

namespace {

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// The choosing animation, in milliseconds.
constexpr int kPickerSettle = 25;
constexpr int kPressedHold = 200;
constexpr int kReleaseSettle = 25;

// The blink: the info line shows for two ticks and hides for the third;
// twelve ticks (six seconds) without a refresh start the banner.
constexpr int kBlinkPhases = 3;
constexpr int kHiddenPhase = 2;
constexpr int kTicksBeforeBanner = 11;

} // namespace

QString noCreditsInfoText() {
    return QStringLiteral("Add Credits and Click one of the Game Buttons. Good Luck!");
}

QString creditsInfoText() {
    return QStringLiteral("Click a Screen Button to Select a Game");
}

QString comingSoonText(const QString& gameName) {
    return QStringLiteral("%1 opens soon. Pick another game!").arg(gameName);
}

// Gives back the menu's hooks while a modal window is in front, and puts
// them back afterwards, however the window ends.
class MenuController::HooksAway {
  public:
    explicit HooksAway(MenuView& view) : view_(view) { view_.setHooksInstalled(false); }
    ~HooksAway() { view_.setHooksInstalled(true); }
    // A copy would put the hooks back when it was destroyed, while the modal window might still be
    // open.
    HooksAway(const HooksAway&) = delete;
    HooksAway& operator=(const HooksAway&) = delete;

  private:
    MenuView& view_;
};

MenuController::MenuController(TCorvishSession& session, MenuView& view, GameLauncher& launcher)
    : session_(session), view_(view), launcher_(launcher) {}

void MenuController::open() {
    session_.AttachBoxes(&view_.creditBox(), nullptr, nullptr, nullptr);
    view_.setCreditHint(cashValueHint());

    const SchemeCatalogue& schemes = session_.Schemes();
    // The captions are built once here and reused each time the popup entries are asked for,
    // including on every key press that keyDown() looks up.
    schemeCaptions_.clear();
    for (int index = 0; index < schemes.names().size(); ++index) {
        schemeCaptions_ << schemeMenuCaption(schemes, index);
    }

    const int current = schemes.indexOf(session_.SchemeName());
    try {
        applyLook(loadMenuLook(schemes, current));
    } catch (const SchemeBitmapError& error) {
        // A damaged picture of the saved scheme: the menu starts with the
        // built-in look, and so does the rest of the game.
        view_.showError(QString::fromStdString(error.what()));
        session_.SelectScheme(0);
        applyLook(loadMenuLook(schemes, 0));
    }
    refreshInfoLine();
    blink_ = 0;
    ticks_ = 0;
    // Hooks and timer start last, when a look is in place and the blink counters are at zero.
    view_.setHooksInstalled(true);
    view_.setTimerEnabled(true);
}

// --- Input ------------------------------------------------------------------

bool MenuController::keyDown(int key, Qt::KeyboardModifiers modifiers) {
    // While a launch is under way the key is reported as handled, so it has no effect here and is
    // not passed on.
    if (busy_) {
        return true;
    }
    constexpr Qt::KeyboardModifiers kShortcutModifiers =
        Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    // Only these four modifiers count towards a shortcut. Others, such as the keypad flag Qt sets
    // for keypad keys, are dropped so that they cannot spoil the match.
    const int combined = key | static_cast<int>(modifiers & kShortcutModifiers);
    for (const MenuEntry& top : popupEntries()) {
        // An entry without a submenu is wrapped in a vector of one, so that plain entries and
        // submenu items go through the same test.
        for (const MenuEntry& item : top.submenu.empty() ? std::vector{top} : top.submenu) {
            if (item.shortcut != 0 && item.shortcut == combined) {
                if (item.enabled) {
                    runCommand(item.command, item.value);
                }
                // A disabled entry still uses up its shortcut, so the key does not fall through to
                // the plain keys below.
                return true;
            }
        }
    }
    // Shift is left out of this test, so Shift with N still selects the previous game, while Ctrl
    // with N is left unhandled unless it is a shortcut.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        launchGame(session_.LastGame);
        return true;
    case Qt::Key_Left:
    case Qt::Key_N:
    case Qt::Key_Z:
        selectPrevious();
        return true;
    case Qt::Key_Right:
    case Qt::Key_B:
    case Qt::Key_Slash:
        selectNext();
        return true;
    case Qt::Key_PageUp:
        turnPage(-1);
        return true;
    case Qt::Key_PageDown:
        turnPage(1);
        return true;
    default:
        return false;
    }
}

void MenuController::logoBoxMouseDown(QPoint point, bool leftButton) {
    if (busy_ || !leftButton) {
        return;
    }
    // Slots are tried before the plates. launchGame() plays its own sound, so only the page turn
    // plays one here.
    if (const int id = menu::slotAt(point, page(), gameCount()); id >= 0) {
        launchGame(id);
    } else if (const int step = pageTurnAt(point); step != 0) {
        session_.PlayEffect(effect::Action);
        turnPage(step);
    }
}

bool MenuController::handCursorAt(QPoint point) const {
    return menu::slotAt(point, page(), gameCount()) >= 0 || pageTurnAt(point) != 0;
}

// Answers the step for turnPage(): -1, 1, or 0 for no plate. The page tests match those of
// LogoBox::drawPageTurns(), so a plate that is not drawn cannot be clicked.
int MenuController::pageTurnAt(QPoint point) const {
    if (page() > 0 && menu::backPlateRect().contains(point)) {
        return -1;
    }
    if (page() + 1 < logoBox_.pageCount() && menu::forwardPlateRect().contains(point)) {
        return 1;
    }
    return 0;
}

void MenuController::insertCredits() {
    if (busy_) {
        return;
    }
    {
        // The inner block ends the guard's life, so the hooks are back before the hint is
        // rewritten. The info line is refreshed only when the session reports success, the hint in
        // either case.
        const HooksAway away(view_);
        if (session_.InsertCredits()) {
            refreshInfoLine();
        }
    }
    view_.setCreditHint(cashValueHint());
}

// --- The right-button menu -----------------------------------------------------

std::vector<MenuEntry> MenuController::popupEntries() const {
    return menuPopupEntries(session_, schemeCaptions_, trainer_ != nullptr);
}

std::vector<MenuEntry> MenuController::creditValueEntries() const {
    return creditValuePopupEntries(session_.CreditValue);
}

// Carries out one popup entry, chosen by mouse or by shortcut. Settings that only live in the
// session are flipped in place, and the rest goes to the methods below. Every command that gets
// past the busy test ends in WriteSettings(), so a new case must leave the switch with break and
// not return.
void MenuController::runCommand(MenuCommand command, int value) {
    if (busy_) {
        return;
    }
    TCorvishSession& s = session_;
    switch (command) {
    case MenuCommand::Separator:
    case MenuCommand::Submenu:
        break;
    case MenuCommand::InsertBills:
        insertCredits();
        break;
    case MenuCommand::StatisticsPage:
        showStatistics();
        break;
    case MenuCommand::CashOut:
        cashOut();
        break;
    case MenuCommand::FastCredits:
        s.PlayEffect(effect::Action);
        s.FastCredits = !s.FastCredits;
        break;
    case MenuCommand::Sound:
        // Flipped before the effect is asked for, so the request is made under the new setting.
        s.Sound = !s.Sound;
        s.PlayEffect(effect::Action);
        break;
    case MenuCommand::MistakesSound:
        s.UhOhhSound = !s.UhOhhSound;
        break;
    case MenuCommand::AutoHold:
        s.PlayEffect(effect::Action);
        s.AutoHold = !s.AutoHold;
        // AutoHold and ShowMistakes exclude each other: turning one on turns the other off, and
        // Normal means that both are off.
        if (s.AutoHold) {
            s.ShowMistakes = false;
        }
        break;
    case MenuCommand::ShowMistakes:
        s.ShowMistakes = !s.ShowMistakes;
        if (s.ShowMistakes) {
            s.AutoHold = false;
        }
        break;
    case MenuCommand::Normal:
        if (s.AutoHold || s.ShowMistakes) {
            s.PlayEffect(effect::Action);
            s.AutoHold = false;
            s.ShowMistakes = false;
        }
        break;
    case MenuCommand::AdvisorStrategyTable:
    case MenuCommand::AdvisorPerfectPlay:
        s.ChooseAdvisor(command == MenuCommand::AdvisorPerfectPlay);
        break;
    case MenuCommand::SessionReport:
        showSessionReport();
        break;
    case MenuCommand::Bet1OnGame:
        s.Bet1PerHand = false;
        break;
    case MenuCommand::Bet1PerHand:
        s.Bet1PerHand = true;
        break;
    case MenuCommand::MaximumBet:
        s.MaximumBet = value;
        break;
    case MenuCommand::CreditValue:
        changeCreditValue(value);
        break;
    case MenuCommand::Scheme:
        switchScheme(value);
        break;
    case MenuCommand::Help:
        showMenuHelp();
        break;
    case MenuCommand::About:
        showAbout();
        break;
    case MenuCommand::Minimize:
        s.PlayEffect(effect::Action);
        view_.minimizeApplication();
        break;
    case MenuCommand::Exit:
        s.PlayEffect(effect::Button);
        view_.closeWindow();
        break;
    }
    // A setting changed here is written at once (the session skips a write
    // that would change nothing).
    s.WriteSettings();
}

void MenuController::showStatistics() {
    const HooksAway away(view_);
    session_.ShowStatistics();
}

void MenuController::showAbout() {
    const HooksAway away(view_);
    session_.ShowAbout();
}

void MenuController::showSessionReport() {
    if (trainer_ == nullptr) {
        return;
    }
    const HooksAway away(view_);
    trainer_->openSessionReport();
}

void MenuController::cashOut() {
    session_.CashOut();
    refreshInfoLine();
    // After a cash-out the hint is set straight to zero, without working it out from the credits.
    view_.setCreditHint(formatMoney(0));
}

// --- Time -------------------------------------------------------------------

void MenuController::timerTick() {
    blink_ = (blink_ + 1) % kBlinkPhases;
    ++ticks_;
    if (!bannerRunning_ && ticks_ > kTicksBeforeBanner) {
        bannerRunning_ = true;
        view_.startBanner();
        view_.setInfoLineVisible(false);
    }
    if (!bannerRunning_) {
        view_.setInfoLineVisible(blink_ != kHiddenPhase);
    }
}

void MenuController::bannerScrolled(int offset) {
    if (!bannerRunning_ || offset < bannerEnd_) {
        return;
    }
    stopBanner();
    view_.setInfoLineVisible(true);
    // The next tick moves the phase from 2 to 0, so the line stays visible for two more ticks
    // before it first hides. Starting at 0 would hide it one tick sooner.
    blink_ = kHiddenPhase;
    ticks_ = 0;
}

void MenuController::setBannerText(const QString& text) {
    // A running banner is stopped before its text and end offset change, so bannerScrolled() does
    // not measure the old run against the new end.
    stopBanner();
    view_.setBannerText(text);
    // The whole text has left the banner's left edge one step before its
    // offset reaches its width plus the banner's.
    bannerEnd_ = view_.bannerTextWidth(text) + menu::kBannerWidth - menu::kBannerStep;
}

void MenuController::stopBanner() {
    view_.stopBanner();
    bannerRunning_ = false;
}

// --- The info line ------------------------------------------------------------

void MenuController::showInfo(const QString& text, QColor colour) {
    infoText_ = text;
    infoColour_ = colour;
    view_.setInfoLine(text, colour);
    ticks_ = 0;
    if (bannerRunning_) {
        stopBanner();
        view_.setInfoLineVisible(true);
        blink_ = kHiddenPhase;
    }
}

void MenuController::refreshInfoLine() {
    if (session_.Credits == 0) {
        showInfo(noCreditsInfoText(), kRed);
    } else {
        showInfo(creditsInfoText(), kYellow);
    }
}

QString MenuController::cashValueHint() const {
    // The credits become a double before the division so that parts of a dollar survive: 7 credits
    // at 4 to the dollar give 1.75, not 1.
    return formatMoney(static_cast<double>(session_.Credits) /
                       creditsPerDollar(session_.CreditValue));
}

// --- Slots and launching --------------------------------------------------------

void MenuController::moveSelection(int id) {
    const int from = session_.LastGame;
    session_.LastGame = id;
    view_.logoBoxChanged(logoBox_.movePicker(from, id));
    refreshInfoLine();
}

void MenuController::selectPrevious() {
    if (!busy_) {
        // Adding gameCount() - 1 steps back without going negative: with 20 games, game 0 leads to
        // (0 + 19) % 20 = 19, the last one.
        moveSelection((session_.LastGame + gameCount() - 1) % gameCount());
    }
}

void MenuController::selectNext() {
    if (!busy_) {
        moveSelection((session_.LastGame + 1) % gameCount());
    }
}

// Moves to the same place on another page, wrapping at both ends, so Page Up on the first page
// reaches the last.
void MenuController::turnPage(int step) {
    const int pages = logoBox_.pageCount();
    if (busy_ || pages < 2) {
        return;
    }
    // The remainder of a negative step is negative in C++, so pages is added first: on page 0 of
    // 3, a step of -1 gives (0 - 1 + 3) % 3 = 2.
    const int to = (page() + step % pages + pages) % pages;
    const int place = session_.LastGame % menu::kSlotsPerPage;
    // A short last page may lack that place. With 9 slots to a page and 20 games, place 5 on page
    // 2 would be game 23, so the last game, 19, is taken.
    moveSelection(std::min(to * menu::kSlotsPerPage + place, gameCount() - 1));
}

// Plays the choosing animation: the picker moves if it has to, then the slot is pressed, held and
// released. Each changed area is passed to the view before the pause that follows, so that the
// step can be seen. LastGame is only read here, and the caller sets it afterwards.
void MenuController::chooseSlot(int id) {
    PauseService& pause = session_.Pause();
    if (session_.LastGame != id) {
        view_.logoBoxChanged(logoBox_.movePicker(session_.LastGame, id));
        pause.pause(kPickerSettle);
    }
    view_.logoBoxChanged(logoBox_.pressSlot(id));
    pause.pause(kPressedHold);
    view_.logoBoxChanged(logoBox_.releaseSlot());
    pause.pause(kReleaseSettle);
}

// Animates the choice, saves it and hands over to the game screen. busy_ is set before the
// animation, whose pauses would otherwise leave room for a second launch. It is cleared on both
// ways out: directly when the game has no screen, and by comeBack() after play.
void MenuController::launchGame(int id) {
    if (busy_ || !isValidGameId(id)) {
        return;
    }
    busy_ = true;
    session_.PlayEffect(effect::Button);
    chooseSlot(id);
    // Set only after chooseSlot(), which compares the old value with `id` to see whether the
    // picker must move.
    session_.LastGame = id;
    session_.WriteSettings();

    if (!launcher_.hasGameScreen(id)) {
        showInfo(comingSoonText(session_.GameName(id)), kYellow);
        busy_ = false;
        return;
    }

    view_.setHooksInstalled(false);
    view_.setTimerEnabled(false);
    view_.showWindow(false);
    QString failure;
    // Any exception is turned into text here, so that comeBack() runs in every case. The message
    // waits until the menu window is visible again.
    try {
        launcher_.playGame(id);
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("an unknown error");
    }
    comeBack();
    if (!failure.isEmpty()) {
        view_.showError(
            QStringLiteral("%1 could not go on: %2").arg(session_.GameName(id), failure));
    }
}

// Restores what launchGame() put away and takes the credit box, the hint and the info line from
// the session again, as play may have changed the credits. busy_ is cleared last, so input is
// refused until the menu is whole.
void MenuController::comeBack() {
    view_.setHooksInstalled(true);
    session_.AttachBoxes(&view_.creditBox(), nullptr, nullptr, nullptr);
    view_.setCreditHint(cashValueHint());
    refreshInfoLine();
    view_.showWindow(true);
    view_.setInfoLineVisible(true);
    blink_ = 0;
    ticks_ = 0;
    view_.setTimerEnabled(true);
    busy_ = false;
}

// --- Credit value, scheme, help -----------------------------------------------

void MenuController::changeCreditValue(int creditValue) {
    if (busy_) {
        return;
    }
    session_.SetCreditValue(creditValue);
    // The picture and the hint use the value now held by the session, not the argument. The same
    // credits are worth a different sum at a new credit value, so the hint is worked out again.
    view_.showCreditValue(creditValuePicture(look_.values, session_.CreditValue));
    session_.PaintCreditMeter();
    view_.setCreditHint(cashValueHint());
    if (session_.Credits == 0) {
        refreshInfoLine();
    }
}

void MenuController::switchScheme(int index) {
    // The effect is played before the checks, so choosing the scheme already in use is heard but
    // changes nothing.
    session_.PlayEffect(effect::Action);
    const SchemeCatalogue& schemes = session_.Schemes();
    if (busy_ || index < 0 || index >= schemes.names().size() ||
        schemes.names()[index] == session_.SchemeName()) {
        return;
    }
    // Every picture of the new scheme is read before anything changes: a
    // picture that cannot be read leaves the session and the menu as they
    // were, and says which file it was.
    MenuLook look;
    try {
        look = loadMenuLook(schemes, index);
        // A refusal by the session ends the switch without a message, and the loaded look is
        // dropped.
        if (!session_.SelectScheme(index)) {
            return;
        }
    } catch (const SchemeBitmapError& error) {
        view_.showError(QStringLiteral("The scheme \"%1\" was not applied. %2")
                            .arg(schemes.names()[index], QString::fromStdString(error.what())));
        return;
    }
    applyLook(std::move(look));
    view_.setInfoLineVisible(true);
    blink_ = 0;
    ticks_ = 0;
}

// Puts a loaded look on every part of the menu. The logo box takes its pictures before it
// repaints, and the view is told of the change after that. The banner text comes last, so its
// width is measured once the view has the new look.
void MenuController::applyLook(MenuLook look) {
    look_ = std::move(look);
    // A look without a label colour keeps the one used before it.
    if (look_.labelColour) {
        labelColour_ = *look_.labelColour;
    }
    logoBox_.setLook(look_.logos, look_.picker, look_.labelsShown, labelColour_);
    logoBox_.repaint(session_.LastGame);
    view_.logoBoxChanged(logoBox_.image().rect());
    view_.showCreditValue(creditValuePicture(look_.values, session_.CreditValue));
    view_.applyLook(look_);
    setBannerText(look_.bannerText);
}

void MenuController::showMenuHelp() {
    if (busy_) {
        return;
    }
    {
        const HooksAway away(view_);
        // The timer rests while the help is open, so neither the blink nor the wait for the banner
        // goes on behind it.
        view_.setTimerEnabled(false);
        session_.PlayEffect(effect::Action);
        if (bannerRunning_) {
            stopBanner();
            ticks_ = 0;
        }
        view_.showMenuHelp();
    }
    refreshInfoLine();
    // Needed when a banner was stopped above: bannerRunning_ is already false by then, so
    // showInfo() does not bring the hidden line back itself.
    view_.setInfoLineVisible(true);
    blink_ = 0;
    view_.setTimerEnabled(true);
}

} // namespace vexley
