#pragma once

#include "engine/statistics.h"
#include "session/button_pages.h"
#include "session/cells.h"
#include "session/paint_box.h"
#include "session/pause_service.h"
#include "session/sound_names.h"
#include "session/sound_sink.h"
#include "settings/scheme_catalogue.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <functional>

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
    // Shows an error the session cannot raise to a caller: a failed write of
    // the settings when the session is destroyed, or a scheme picture that
    // could not be read at start (the built-in look is used instead).
    std::function<void(const QString&)> showError;
};

// The session's [Menu] settings, as the settings file names them.
inline constexpr int kDefaultCredits = 150;
inline constexpr int kDefaultSpeed = 2;
inline constexpr int kDefaultCreditValue = 1;
inline constexpr int kDefaultMaximumBet = 45;
inline constexpr int kLargestMaximumBet = 60;

// Credits per dollar for a credit value 0, 1, 2 ($0.05, $0.25, $1.00).
int creditsPerDollar(int creditValue);

class TCorvishSession {
  public:
    // Creates the session: loads the [Menu] settings, lists the schemes,
    // loads the digit and button pictures of the saved scheme and puts the
    // settings in order.
    TCorvishSession(SessionFiles files, PauseService& pause, SoundSink& sound,
                    SessionDialogs dialogs = {});
    // Writes the [Menu] settings; a failed write is shown through
    // SessionDialogs::showError.
    ~TCorvishSession();
    TCorvishSession(const TCorvishSession&) = delete;
    TCorvishSession& operator=(const TCorvishSession&) = delete;

    void setDialogs(SessionDialogs dialogs) { dialogs_ = std::move(dialogs); }

    // The settings file the session reads and writes; the game screens keep
    // their last round and colours in it.
    const std::filesystem::path& SettingsFile() const { return files_.settingsFile; }

    // Settings file ([Menu]). SaveSettings throws ProfileWriteError.
    void LoadSettings();
    void ValidateSettings();
    void SaveSettings();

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

    // Credits. The bank holds at most 2,147,483,647 credits: a win beyond
    // that fills it to the top (a win cannot be refused), while an insert or
    // a credit value change that would go beyond it is refused with a
    // message (through SessionDialogs::showError) and changes nothing.
    void CountUpWin(int amount);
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
    std::uint8_t CreditValue = kDefaultCreditValue;
    std::int32_t LastGame = 0;
    std::int32_t Credits = kDefaultCredits;
    std::int32_t WhichSpeed = kDefaultSpeed;
    std::int32_t ButtonPage = 0;
    std::int32_t WinMeter = 0;
    std::int32_t MaximumBet = kDefaultMaximumBet;
    vexley::Stats Stats;
    bool AutoHold = true;
    bool ShowMistakes = false;
    // The advisor of Auto Hold and Show Mistakes: the exact best hold for the
    // round as bet instead of the strategy table.
    bool PerfectPlay = false;
    bool FastCredits = false;
    bool DealReady = false;
    bool Sound = true;
    bool Bet1PerHand = true;
    bool UhOhhSound = true;

    // The pages of the button strips, shared by both game screens.
    ButtonPageTable ButtonPages = initialButtonPages(button::SpeedSlow + kDefaultSpeed);

  private:
    void setWhichSpeed(int speed);
    void recolourDigits();
    void paintStrip(PaintBox* box, int page);
    // `box` is the session's reference itself, read again after every
    // pause: the box may go away while the animation waits.
    void pressStripButton(PaintBox* const& box, int page, int slot, int blankReplacement,
                          bool replaceBlank);
    void addToBank(std::int64_t credits);
    void addToWinMeter(std::int64_t credits);
    void detach(PaintBox*& slot);
    void showError(const QString& message) const;

    SessionFiles files_;
    PauseService& pause_;
    SoundSink& sound_;
    SchemeCatalogue schemes_;
    SessionDialogs dialogs_;
    // The scheme name read from the settings file, adopted once the scheme
    // folders are listed.
    QString savedSchemeName_;
    // The colour the digits were last recoloured with (the credit box's).
    QColor digitBackground_ = Qt::black;
};

} // namespace vexley
