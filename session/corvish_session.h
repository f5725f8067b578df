#pragma once

#include "engine/statistics.h"
#include "session/button_pages.h"
#include "session/cells.h"
#include "session/menu_settings.h"
#include "session/paint_box.h"
#include "session/pause_service.h"
#include "session/sound_names.h"
#include "session/sound_sink.h"
#include "settings/scheme_catalogue.h"
#include "settings/settings_store.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The session service shared by the menu and the game screens: the player's
// settings and credit bank, the sounds, the credit and win meters, the two
// button strips with their press animation, the credit count-up, and the
// entry points of the shared dialogs. The application makes one and hands it
// to every screen by reference; it loads the [Menu] settings when made and
// writes them back when destroyed.

namespace vexley {

// Where the session finds its files.
struct SessionFiles {
    std::filesystem::path settingsFile; // "Vexley.ini" (settingsFilePath())
    QString schemesFolder = QStringLiteral("Schemes");
};

// The dialogs and reports the session opens; the application wires them.
// Any of them may be left empty: that dialog then does nothing.
struct SessionDialogs {
    // The insert-credits dialog: the whole dollars entered, or 0 when it is
    // cancelled.
    std::function<int()> insertCredits;
    std::function<void()> about;
    std::function<void()> gameHelp;
    std::function<void()> statistics;
    // Shows an error the session cannot raise to a caller: a settings file
    // that cannot be written (said once), a win the full bank cannot take,
    // or a scheme picture that could not be read at start (the built-in look
    // is used instead).
    std::function<void(const QString&)> showError;
};

// The dealing speeds (WhichSpeed) and the credit values (CreditValue), as the
// settings file numbers them.
enum class DealSpeed : std::int32_t { Slow = 0, Medium = 1, Fast = 2 };
inline constexpr int kDealSpeeds = 3;
enum class CreditValueIndex : std::int32_t { Nickel = 0, Quarter = 1, Dollar = 2 };

// The three ways of playing: the advisor holds for the player, checks the
// player's holds, or stays out.
enum class PlayMode { AutoHold, ShowMistakes, Normal };

// Credits per dollar for a credit value 0, 1, 2 ($0.05, $0.25, $1.00).
int creditsPerDollar(int creditValue);

class TCorvishSession {
  public:
    // Creates the session: clears what killed writes of earlier runs left
    // beside the settings file and says once if it cannot be written, loads
    // the [Menu] settings, lists the schemes, loads the digit and button
    // pictures of the saved scheme and puts the settings in order.
    TCorvishSession(SessionFiles files, PauseService& pause, SoundSink& sound,
                    SessionDialogs dialogs = {});
    // Writes the [Menu] settings; a failed write is shown through
    // SessionDialogs::showError.
    ~TCorvishSession();
    TCorvishSession(const TCorvishSession&) = delete;
    TCorvishSession& operator=(const TCorvishSession&) = delete;

    void SetDialogs(SessionDialogs dialogs) { dialogs_ = std::move(dialogs); }

    // The settings file the session reads and writes; the game screens keep
    // their last round and colours in it, through Settings().
    const std::filesystem::path& SettingsFile() const { return files_.settingsFile; }
    Profile& Settings() { return settings_; }

    // Settings file ([Menu], keys in session/menu_settings.h). SaveSettings
    // writes all keys in one replacement of the file, or none: it throws
    // ProfileWriteError and leaves the old file whole.
    void LoadSettings();
    void ValidateSettings();
    void SaveSettings();
    // The [Menu] keys as SaveSettings writes them, "Credits" being the bank
    // of record (BankOfRecord()).
    std::vector<ProfileEntry> MenuEntries() const;
    // Writes the [Menu] settings now, after a change; a failure is shown
    // through SessionDialogs::showError (once while the file stays
    // unwritable).
    void WriteSettings();

    // Schemes. LoadSchemeBitmaps and SelectScheme throw SchemeBitmapError
    // when a scheme picture cannot be read; SelectScheme then keeps the
    // scheme that was current.
    void ScanSchemes();
    void LoadSchemeBitmaps(int index);
    bool SelectScheme(int index);
    const QStringList& SchemeList() const { return schemes_.names(); }
    const QString& SchemeName() const { return schemes_.currentName(); }
    const SchemeCatalogue& Schemes() const { return schemes_; }

    // Sounds: effect 0..5 and tone 0..18 (0 stops); silent while Sound is off.
    void PlayEffect(int id);
    void PlayTone(int id);

    // Binds the meters and strips to a screen's boxes; any may be null.
    void AttachBoxes(PaintBox* credit, PaintBox* win, PaintBox* button, PaintBox* payoff);
    void PaintCreditMeter();
    void PaintWinMeter();

    // Button strips.
    void ShowButtonPage(int page);
    void PaintPayoffButtons();
    int ButtonAt(int x, int y) const;
    int PayoffButtonAt(int x, int y) const;
    void PressButton(int slot);
    void PressPayoffButton(int slot);
    void NextSpeed();
    // Sets the image of one slot of a page (shown at the next paint).
    void SetStripButton(int page, int slot, int image);
    // Lights BET ONE while any credit is left and MAX BET while the credits
    // cover the rest of the maximum bet beyond `betSoFar`; darkens them
    // otherwise.
    void RefreshBetButtons(int page, std::int32_t betSoFar);
    // DEAL blinks and its slot answers even while blank.
    void SetDealReady(bool ready);

    // Player preferences the game screen switches.
    void SetPlayMode(PlayMode mode);
    // The advisor of Auto Hold and Show Mistakes: exact (on) or the table.
    void SetPerfectPlay(bool on);
    // The advisor as both right-button menus choose it: effect 3 and the
    // new advisor, nothing when it already is the one.
    void ChooseAdvisor(bool perfectPlay);
    void SetSound(bool on);
    void SetFastCredits(bool on);
    void SetErrorSound(bool on);

    // Credits. The bank holds at most 2,147,483,647 credits: a win beyond
    // that fills it to the top (a win cannot be refused), while an insert or
    // a credit value change that would go beyond it is refused with a
    // message (through SessionDialogs::showError) and changes nothing.
    // CountUpWin credits a win, counting it up on both meters; the round's
    // other operations saturate like it.
    void CountUpWin(int amount);
    // The bet leaves the bank (the meter is painted by the caller) and
    // stays on the table until the round is settled or void.
    void TakeBet(std::int32_t credits);
    // The round has been drawn and paid: the bet on the table is spent,
    // `win` credits are owed to the bank until CountUpWin pays them, and
    // RoundsPlayed counts the round. Answers the credits of the win the
    // bank cannot take (it holds at most 2,147,483,647), which is said once
    // through SessionDialogs::showError.
    std::int64_t SettleRound(std::int64_t win);
    // A round ended before its draw (the program closing under it): its bet
    // goes back to the bank.
    void VoidRound();
    // The bank as the settings file keeps it: the credits on the meter, the
    // bet of a round not yet drawn and the part of a win not yet counted up.
    // A round counts once it is drawn and paid; a round cut off before that
    // is void, so a restart finds the bank of the last finished round.
    std::int32_t BankOfRecord() const;
    // The win meter shows a win without crediting it (the last round of a
    // reopened screen), or is cleared for a new round.
    void AddToWinMeter(std::int64_t credits);
    void ClearWinMeter();
    void SetCreditValue(int value);
    bool InsertCredits();
    void CashOut();

    // Dialogs.
    void ShowAbout();
    void ShowGameHelp();
    void ShowStatistics();

    // The catalogue name of a game id, or of LastGame for -1; empty for any
    // other number.
    QString GameName(int id) const;

    PauseService& Pause() { return pause_; }

    // Pictures and geometry.
    QImage DigitBitmap;
    QImage DigitCopy;
    QImage ButtonBitmap;
    PaintBox* CreditBox = nullptr;
    PaintBox* ButtonBox = nullptr;
    PaintBox* PayoffBox = nullptr;
    QImage CreditBuffer;
    QImage WinBuffer;
    CellTable Cells{};
    PaintBox* WinBox = nullptr;

    // Settings, bank and round state.
    std::uint8_t CreditValue = menu::CreditValue.fallback;
    std::int32_t LastGame = menu::LastGame.fallback;
    std::int32_t Credits = menu::Credits.fallback;
    std::int32_t WhichSpeed = menu::WhichSpeed.fallback;
    std::int32_t ButtonPage = 0;
    std::int32_t WinMeter = 0;
    std::int32_t MaximumBet = menu::MaximumBet.fallback;
    vexley::Stats Stats;
    bool AutoHold = menu::AutoHold.fallbackFlag();
    bool ShowMistakes = menu::ShowMistakes.fallbackFlag();
    // The advisor of Auto Hold and Show Mistakes: the exact best hold for the
    // round as bet instead of the strategy table.
    bool PerfectPlay = menu::PerfectPlay.fallbackFlag();
    bool FastCredits = menu::FastCredits.fallbackFlag();
    bool DealReady = false;
    bool Sound = menu::Sound.fallbackFlag();
    bool Bet1PerHand = menu::Bet1PerHand.fallbackFlag();
    bool UhOhhSound = menu::UhOhhSound.fallbackFlag();
    // Rounds finished so far, the ones of earlier runs included.
    std::int32_t RoundsPlayed = 0;
    // The seal of the last round finished (see menu::RoundChain); "" for
    // none.
    std::string RoundChain;

    // The pages of the button strips, shared by both game screens.
    ButtonPageTable ButtonPages = initialButtonPages(button::SpeedSlow + menu::WhichSpeed.fallback);

  private:
    void setWhichSpeed(int speed);
    void recolourDigits();
    void paintStrip(PaintBox* box, int page);
    // `box` is the session's reference itself, read again after every
    // pause: the box may go away while the animation waits.
    void pressStripButton(PaintBox* const& box, int page, int slot, int blankReplacement,
                          bool replaceBlank);
    void addToBank(std::int64_t credits);
    // Credits of a settled win reach the meter.
    void payWin(std::int64_t credits);
    void detach(PaintBox*& slot);
    void showError(const QString& message) const;

    SessionFiles files_;
    SettingsStore settings_;
    PauseService& pause_;
    SoundSink& sound_;
    SchemeCatalogue schemes_;
    SessionDialogs dialogs_;
    // The scheme name read from the settings file, adopted once the scheme
    // folders are listed.
    QString savedSchemeName_;
    // The colour the digits were last recoloured with (the credit box's).
    QColor digitBackground_ = Qt::black;
    // Credits of the bank not on the meter: the bet of the round on the
    // table, and the part of the last win still being counted up.
    std::int64_t staked_ = 0;
    std::int64_t owed_ = 0;
};

} // namespace vexley
