#pragma once

// A game screen without a display: a view that records what the player would
// see, a pause service and a sound sink that write one shared log of what the
// player would hear and wait for, and chosen cards for the deals and draws.

#include "engine/card_text.h"
#include "session/corvish_session.h"
#include "session/paint_box.h"
#include "settings/profile_file.h"
#include "tests/ui/game/chosen_cards.h"
#include "ui/game/round/game_controller.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexley::test {

// Writes the scheme "Test" (plain digit and button pictures) under `folder`
// and remembers it for every session the tests make.
void prepareSchemeFolder(const QString& folder);

// One log of sounds ("Snd5") and waits ("pause 100") in the order they came.
class EventLog {
  public:
    std::vector<std::string> events;
    void clear() { events.clear(); }
    int count(const std::string& event) const;
    // The events from the first `from` on, joined by blanks.
    std::string joined(std::size_t from = 0) const;
};

class LogPause final : public PauseService {
  public:
    explicit LogPause(EventLog& log) : log_(log) {}
    void pause(int ms) override;
    bool escapePressed() override;
    void processPendingEvents() override;

    // Called (not re-entered) at every wait and every pending-event point:
    // what the player does while the screen waits.
    std::function<void()> duringWait;
    bool escapeDown = false;

  private:
    void runHook();
    EventLog& log_;
    bool inHook_ = false;
};

class LogSound final : public SoundSink {
  public:
    explicit LogSound(EventLog& log) : log_(log) {}
    void play(const QString& name) override { log_.events.push_back(name.toStdString()); }
    void stop() override { log_.events.push_back("stop"); }

  private:
    EventLog& log_;
};

// What one card position shows: a card ("As"), "back" (picture back) or
// "plain" (plain back).
using Shown = std::string;

class RecordingView final : public GameView {
  public:
    RecordingView();

    GameBoxes boxes() override;
    void paintCardFace(int hand, int position, Card card) override;
    void paintCardBack(int hand, int position, CardBack back) override;
    void paintOval(int hand, int image, std::int32_t bet) override;
    void composeImages() override { ++composed; }
    void clearCardArea() override { ++cleared; }
    void showHeld(int position, bool held) override { heldCaptions[position] = held; }
    void showBet(std::int32_t bet) override { shownBet = bet; }
    void showInfoPage(InfoPage page) override { infoPage = page; }
    void setInfoMessage(const QString& text, QColor colour) override;
    void showPossible(const QString& name) override;
    void clearPossible() override { possible.clear(); }
    void showWinPicture(bool shown) override;
    void showHandWin(int hand, const HandWinDisplay& display) override;
    void hideHandWin(int hand) override { handWins[hand].reset(); }
    void showGameOver(bool shown) override { gameOver = shown; }
    void showPlayMode(const QString& caption) override { playMode = caption; }
    void updatePayPanels(const PayPanelFigures& figures) override { panels = figures; }
    void hidePayFigures() override { panels.reset(); }
    void setOrBetterShadowCaption(const QString& caption) override { orBetterShadow = caption; }
    void showPage(GamePage page) override { shownPage = page; }
    void showPayPage(const PayPageFigures& figures) override { payPage = figures; }
    void setPopupEnabled(bool enabled) override { popupEnabled = enabled; }
    void setCursorHidden(bool hidden) override { cursorHidden = hidden; }
    void showMistakePanel(const MistakePanelDisplay& panel) override { mistakePanel = panel; }
    void hideMistakePanel() override { mistakePanel.reset(); }
    void showDrillVerdict(const DrillVerdictDisplay& verdict) override { drillVerdict = verdict; }
    void hideDrillVerdict() override { drillVerdict.reset(); }
    void setTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void closeScreen() override { ++closeCalls; }
    void minimizeApplication() override { ++minimized; }
    void showStrategyTable(int gameId, bool altPayTable,
                           const std::optional<CustomPays>& customPays) override {
        ++strategyTables;
        strategyTableShown = {gameId, altPayTable};
        strategyTableCustomPays = customPays;
    }
    void showHandAnalysis(const HandAnalysisRequest& request) override {
        handAnalyses.push_back(request);
    }
    std::optional<CustomPays> choosePayTable(int gameId, const CustomPays& inForce) override {
        payTableDialogs.push_back({gameId, inForce});
        return payTableChoice;
    }
    bool chooseBackgroundColour() override { return backgroundChoice; }
    void choosePaysPanelColour() override { ++paysPanelDialogs; }
    void showError(const QString& message) override { errors << message; }

    // Text of a hand's five positions, "As Kd back back plain".
    std::string hand(int h) const;
    // "HELD" captions as five characters, "10110".
    std::string held() const;

    std::array<std::array<Shown, kHandSize>, kHandCount> cards{};
    std::array<int, kHandCount> ovalImages{-1, -1, -1};
    std::array<std::int32_t, kHandCount> ovalBets{};
    std::array<bool, kHandSize> heldCaptions{};
    std::int32_t shownBet = -1;
    InfoPage infoPage = InfoPage::Info;
    QString infoText;
    QColor infoColour;
    QString possible;
    bool winPicture = false;
    std::array<std::optional<HandWinDisplay>, kHandCount> handWins{};
    bool gameOver = false;
    QString playMode;
    std::optional<PayPanelFigures> panels;
    QString orBetterShadow;
    GamePage shownPage = GamePage::Game;
    std::optional<PayPageFigures> payPage;
    bool popupEnabled = true;
    bool cursorHidden = false;
    std::optional<MistakePanelDisplay> mistakePanel;
    std::optional<DrillVerdictDisplay> drillVerdict;
    bool timerEnabled = true;
    int closeCalls = 0;
    int minimized = 0;
    int strategyTables = 0;
    std::vector<HandAnalysisRequest> handAnalyses;
    std::pair<int, bool> strategyTableShown{};
    std::optional<CustomPays> strategyTableCustomPays;
    // Each opening of the Pay Table dialog (the game and the table in force)
    // and what the player then does: OK with this table, or Cancel (none).
    std::vector<std::pair<int, CustomPays>> payTableDialogs;
    std::optional<CustomPays> payTableChoice;
    int composed = 0;
    int cleared = 0;
    int paysPanelDialogs = 0;
    bool backgroundChoice = false;
    QStringList errors;

    PaintBox creditBox;
    PaintBox winBox;
    PaintBox buttonBox;
    PaintBox payoffBox;
};

// Five cards from "As Ad Ks Qs Js".
std::array<Card, kHandSize> hand(const std::string& text);

// The x, y of the middle of card k of the bottom row in the card area.
int cardX(int k);
inline constexpr int kCardY = 390;

// The x, y of the middle of a strip slot.
inline int slotX(int slot) {
    return 108 * slot + 50;
}
inline constexpr int kSlotY = 14;

// Settings kept in memory, for tests that close and reopen the screen many
// times without writing the disk each time.
class MemoryProfile final : public Profile {
  public:
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const override;
    void writeString(std::string_view section, std::string_view key,
                     std::string_view value) override;

  private:
    static std::string keyOf(std::string_view section, std::string_view key);
    std::map<std::string, std::string> values_;
};

// The [Menu] lines of a game played by hand: no holds made for the player and
// no mistakes shown.
inline const QStringList kNormal{QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=0")};

// Derived lists the test hands out: a pay row's list once given, nothing
// (not ready yet) before; every pay row asked for is kept.
class FakeStrategyLists final : public StrategyLists {
  public:
    std::shared_ptr<const DerivedStrategy> list(const GameRules& rules,
                                                const PayTable& pays) override {
        asked.push_back({rules.id, pays});
        for (const auto& given : lists) {
            if (given->gameId == rules.id && given->pays == pays) {
                return given;
            }
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<const DerivedStrategy>> lists;
    std::vector<std::pair<int, PayTable>> asked;
};

struct GameSetup {
    QStringList menu;      // [Menu] lines of the settings file
    QStringList lastRound; // lines of the game's section
    int gameId = 0;
};

class GameFixture : public ::testing::Test {
  protected:
    void TearDown() override { close(); }

    // A new settings file with these lines, a new session and an opened game
    // screen.
    void open(const GameSetup& setup);
    void open(const QStringList& menu, int gameId = 0) { open(GameSetup{menu, {}, gameId}); }
    // Destroys the screen and the session (which write their settings).
    void close();
    // Reopens the screen on the same settings file and session.
    void reopen();

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        game->KeyDown(qtKey, modifiers);
    }
    void keys(int qtKey, int times);
    void clickStrip(int slot) { game->ClickMainStrip(true, slotX(slot), kSlotY); }
    void clickPayStrip(int slot) { game->ClickPayStrip(true, slotX(slot), kSlotY); }
    void clickCard(int k) { game->ClickCard(true, cardX(k), kCardY); }
    // Presses the hold key of each of the five cards (Z X C V B): holds them
    // all when none is held.
    void holdAll();
    // Deals `cards` for the next new game (and `drawn` at its draw).
    void nextDeal(const std::string& cards, const std::string& drawn = {});

    int credits() const { return session->Credits; }
    int stripImage(int page, int slot) const { return session->ButtonPages[page][slot]; }
    int buttonPage() const { return session->ButtonPage; }
    std::string settingsText() const;

    EventLog log;
    LogPause pause{log};
    LogSound sound{log};
    int insertDollars = 0;
    int clockSeconds = 1000;
    // The game's last round goes to the session's settings file, or to
    // memory when set before open().
    bool lastRoundInMemory = false;
    std::unique_ptr<Profile> settings;
    std::unique_ptr<TCorvishSession> session;
    std::unique_ptr<RecordingView> view;
    std::unique_ptr<GameController> game;
    ChosenCards* cards = nullptr;
    // Given to the screen when set before open().
    FakeStrategyLists* strategyLists = nullptr;
    int gameId = 0;
};

} // namespace vexley::test
