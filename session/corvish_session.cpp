/*
 * Holds the bank, the preferences and the scheme's bitmaps of a running game, and paints the
 * credit meter, the win meter and the button strips into boxes that the screens lend it. A round
 * passes through TakeBet, SettleRound and CountUpWin, or ends in VoidRound. Between these calls
 * staked_ and owed_ hold the credits that Credits does not show, and each save writes the sum of
 * the three, so a save in the middle of a round loses nothing. Changes to the preferences are
 * written to the settings file at once.
 */
#include "session/corvish_session.h"

#include "engine/game_catalogue.h"
#include "resources/builtin_resources.h"
#include "session/image_copy.h"
#include "session/meter_painter.h"
#include "settings/profile_file.h"
#include "settings/scheme_bitmaps.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace vexley {

namespace {

// A round's seal as the settings file keeps it (32 lower-case hexadecimal
// digits); anything else counts as none.
std::string validRoundChain(std::string text) {
    const bool seal = text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    return seal ? text : std::string();
}

// Pauses of the press animation and of the count-up, in milliseconds.
constexpr int kPressLeadIn = 25;
constexpr int kPressHold = 120;
constexpr int kPressRelease = 25;
constexpr int kCountUpStep = 50;
constexpr int kHighestTone = 18;

bool isValidPage(int page) {
    return page >= 0 && page < kButtonPages;
}

bool isValidSlot(int slot) {
    return slot >= 0 && slot < kButtonSlots;
}

// The cell of button image n; numbers outside the bitmap show the inactive
// image.
CellRect buttonImageCell(const CellTable& cells, int image) {
    if (image < 0 || image >= kButtonImageCount) {
        image = button::Inactive;
    }
    return cells[cell::FirstButtonImage + image];
}

// The count-up pays large wins in larger steps, never more than is left.
int countUpStep(int remaining) {
    // The limits keep each step below what is left: 3 is used only from 40 up, 9 from 200, 27 from
    // 1000. A win of 250 takes 6 steps of 9 down to 196, 53 steps of 3 down to 37, then 37 single
    // ones: 96 steps, or 4.8 seconds of pauses.
    if (remaining < 40) {
        return 1;
    }
    if (remaining < 200) {
        return 3;
    }
    if (remaining < 1000) {
        return 9;
    }
    return 27;
}

constexpr std::int32_t kLargestBank = std::numeric_limits<std::int32_t>::max();

// "$0.05", "$0.25" or "$1.00": one credit at this many credits per dollar.
QString dollarText(int perDollar) {
    return QStringLiteral("$%1").arg(1.0 / perDollar, 0, 'f', 2);
}

std::int32_t saturatedSum(std::int32_t value, std::int64_t added) {
    // Added in 64 bits and clamped afterwards, so a bank near the 32-bit limit stops there instead
    // of wrapping to a negative number.
    const std::int64_t sum = static_cast<std::int64_t>(value) + added;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// Any value other than the first two counts as one credit per dollar, so the result is never zero
// and can be divided by.
int creditsPerDollar(int creditValue) {
    switch (static_cast<CreditValueIndex>(creditValue)) {
    case CreditValueIndex::Nickel:
        return 20;
    case CreditValueIndex::Quarter:
        return 4;
    default:
        return 1;
    }
}

// The cells start with an empty digit bitmap, whose size is known only once LoadSchemeBitmaps has
// run. The order of the body matters: the resources must be registered before the built-in
// pictures are read, and the saved scheme name must be loaded and the folder scanned before the
// name can be looked up.
TCorvishSession::TCorvishSession(SessionFiles files, PauseService& pause, SoundSink& sound,
                                 SessionDialogs dialogs)
    : Cells(makeCells(0, 0)), files_(std::move(files)), settings_(files_.settingsFile),
      pause_(pause), sound_(sound), schemes_(files_.schemesFolder), dialogs_(std::move(dialogs)) {
    ensureBuiltinResources();
    if (const std::string problem = settings_.prepare(); !problem.empty()) {
        showError(QString::fromStdString(problem));
    }
    LoadSettings();
    ScanSchemes();
    const int index = schemes_.adoptSavedName(savedSchemeName_);
    try {
        LoadSchemeBitmaps(index);
    } catch (const SchemeBitmapError& error) {
        // A damaged picture in the saved scheme would otherwise stop the game
        // from starting at all; it starts with the built-in look instead.
        if (index <= 0) {
            throw;
        }
        showError(QString::fromStdString(error.what()));
        schemes_.adoptSavedName(kBuiltInSchemeName);
        LoadSchemeBitmaps(0);
    }
    // Until here some settings are still as read from the file. This also puts the speed image on
    // the button pages.
    ValidateSettings();
}

TCorvishSession::~TCorvishSession() {
    // The painters bound to the boxes capture this session, so the boxes are released before its
    // members are destroyed.
    detach(CreditBox);
    detach(WinBox);
    detach(ButtonBox);
    detach(PayoffBox);
    // A round still on the table when the session ends is void.
    VoidRound();
    WriteSettings();
}

// --- Settings -------------------------------------------------------------

void TCorvishSession::LoadSettings() {
    const Profile& file = settings_;
    const auto integer = [&](const MenuKey& key) {
        return file.readInteger(menu::Section, key.name, key.fallback);
    };
    const auto flag = [&](const MenuKey& key) {
        return file.readBool(menu::Section, key.name, key.fallback != 0);
    };
    Credits = menu::Credits.valid(integer(menu::Credits));
    WhichSpeed = integer(menu::WhichSpeed);
    // Values the 8-bit field cannot hold are kept out of range (255), so
    // that ValidateSettings replaces them instead of a truncated value
    // passing for a valid one.
    const std::int32_t creditValue = integer(menu::CreditValue);
    CreditValue =
        static_cast<std::uint8_t>(creditValue >= 0 && creditValue <= 255 ? creditValue : 255);
    LastGame = integer(menu::LastGame);
    Sound = flag(menu::Sound);
    UhOhhSound = flag(menu::UhOhhSound);
    FastCredits = flag(menu::FastCredits);
    AutoHold = flag(menu::AutoHold);
    ShowMistakes = flag(menu::ShowMistakes);
    PerfectPlay = flag(menu::PerfectPlay);
    savedSchemeName_ = QString::fromStdString(
        file.readString(menu::Section, menu::SchemeName.name, menu::SchemeName.fallbackText));
    MaximumBet = integer(menu::MaximumBet);
    Bet1PerHand = flag(menu::Bet1PerHand);
    RoundsPlayed = menu::RoundsPlayed.valid(integer(menu::RoundsPlayed));
    RoundChain = validRoundChain(
        file.readString(menu::Section, menu::RoundChain.name, menu::RoundChain.fallbackText));
}

void TCorvishSession::ValidateSettings() {
    WinMeter = 0;
    DealReady = false;
    // Set through setWhichSpeed and not by plain assignment, so that the button pages show the
    // same speed.
    setWhichSpeed(menu::WhichSpeed.valid(WhichSpeed));
    CreditValue = static_cast<std::uint8_t>(menu::CreditValue.valid(CreditValue));
    LastGame = menu::LastGame.valid(LastGame);
    // A number can lie in the key's range and still belong to no game in the catalogue; it is
    // replaced by the default game.
    LastGame = isValidGameId(LastGame) ? LastGame : menu::LastGame.fallback;
    // A settings file can have both modes on, which SetPlayMode never leaves; automatic holding
    // wins.
    if (AutoHold) {
        ShowMistakes = false;
    }
    MaximumBet = menu::MaximumBet.valid(MaximumBet);
}

void TCorvishSession::SaveSettings() {
    if (MaximumBet == 0) {
        MaximumBet = menu::MaximumBet.fallback;
    }
    settings_.writeSection(menu::Section, MenuEntries());
}

// Reports a failed save instead of throwing, so a setting stays changed in memory when the file
// cannot be written, and the destructor can call this.
void TCorvishSession::WriteSettings() {
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        showError(QString::fromStdString(error.what()));
    }
}

// The whole section is built from the members each time. The bank is written as BankOfRecord and
// not as Credits, which lacks the bet on the table and the part of a win still being counted up.
std::vector<ProfileEntry> TCorvishSession::MenuEntries() const {
    const auto integer = [](const MenuKey& key, std::int32_t value) {
        return ProfileEntry{std::string(key.name), std::to_string(value)};
    };
    const auto flag = [](const MenuKey& key, bool value) {
        return ProfileEntry{std::string(key.name), value ? "1" : "0"};
    };
    // In the order of the keys in a new file.
    return {
        integer(menu::Credits, BankOfRecord()),
        integer(menu::WhichSpeed, WhichSpeed),
        integer(menu::CreditValue, CreditValue),
        integer(menu::LastGame, LastGame),
        flag(menu::Sound, Sound),
        flag(menu::UhOhhSound, UhOhhSound),
        flag(menu::FastCredits, FastCredits),
        flag(menu::AutoHold, AutoHold),
        flag(menu::ShowMistakes, ShowMistakes),
        ProfileEntry{std::string(menu::SchemeName.name), SchemeName().toStdString()},
        integer(menu::MaximumBet, MaximumBet == 0 ? menu::MaximumBet.fallback : MaximumBet),
        flag(menu::Bet1PerHand, Bet1PerHand),
        // The trainer's key comes after the game's own twelve.
        flag(menu::PerfectPlay, PerfectPlay),
        integer(menu::RoundsPlayed, RoundsPlayed),
        ProfileEntry{std::string(menu::RoundChain.name), RoundChain},
    };
}

// --- Schemes --------------------------------------------------------------

void TCorvishSession::ScanSchemes() {
    schemes_.scan();
}

void TCorvishSession::LoadSchemeBitmaps(int index) {
    // Loaded into a local first: if this throws, the members still hold the previous scheme's
    // pictures.
    SessionBitmaps bitmaps = loadSessionBitmaps(schemes_, index);
    DigitBitmap = bitmaps.digits.convertToFormat(QImage::Format_RGB32);
    ButtonBitmap = bitmaps.buttons.convertToFormat(QImage::Format_RGB32);
    // The digits are drawn on black; the copy carries the meter's background instead, and
    // DigitBitmap stays untouched so that recolourDigits can start from it again.
    DigitCopy = withBlackReplaced(DigitBitmap, digitBackground_);
    Cells[cell::DigitBitmap] = {0, 0, DigitBitmap.width(), DigitBitmap.height()};
}

bool TCorvishSession::SelectScheme(int index) {
    // Remembered because select() moves the current scheme before its pictures are known to load.
    // On an error the old choice is restored and the error passed on, so the name that gets saved
    // matches the pictures in use.
    const int previous = schemes_.indexOf(schemes_.currentName());
    if (!schemes_.select(index)) {
        return false;
    }
    try {
        LoadSchemeBitmaps(index);
    } catch (...) {
        schemes_.select(previous);
        throw;
    }
    recolourDigits();
    PaintCreditMeter();
    WriteSettings();
    return true;
}

// --- Sounds ---------------------------------------------------------------

void TCorvishSession::PlayEffect(int id) {
    if (!Sound) {
        return;
    }
    if (id == effect::Stop) {
        sound_.stop();
    } else if (const QString name = effectSoundName(id); !name.isEmpty()) {
        sound_.play(name);
    }
}

void TCorvishSession::PlayTone(int id) {
    if (!Sound) {
        return;
    }
    if (id == 0) {
        sound_.stop();
    } else if (const QString name = toneSoundName(id); !name.isEmpty()) {
        sound_.play(name);
    }
}

// --- Boxes and meters -----------------------------------------------------

void TCorvishSession::detach(PaintBox*& slot) {
    if (slot != nullptr) {
        slot->unbind();
        slot = nullptr;
    }
}

void TCorvishSession::AttachBoxes(PaintBox* credit, PaintBox* win, PaintBox* button,
                                  PaintBox* payoff) {
    // The boxes of the previous screen go first, so the session can be moved from one screen to
    // the next. A null argument leaves that part without a box, and its painter then does nothing.
    detach(CreditBox);
    detach(WinBox);
    detach(ButtonBox);
    detach(PayoffBox);

    CreditBox = credit;
    WinBox = win;
    ButtonBox = button;
    PayoffBox = payoff;

    if (credit != nullptr) {
        CreditBuffer = QImage(credit->size(), QImage::Format_RGB32);
        CreditBuffer.fill(credit->color());
        recolourDigits();
        // The second callback forgets the box, after which the painter returns at its null check.
        credit->bind([this] { PaintCreditMeter(); }, [this] { CreditBox = nullptr; });
    }
    if (win != nullptr) {
        WinBuffer = QImage(kMeterWidth, win->height(), QImage::Format_RGB32);
        WinBuffer.fill(win->color());
        win->bind([this] { PaintWinMeter(); }, [this] { WinBox = nullptr; });
    }
    if (button != nullptr) {
        // -1 is no page, so ShowButtonPage keeps the current one and only paints it again.
        button->bind([this] { ShowButtonPage(-1); }, [this] { ButtonBox = nullptr; });
    }
    if (payoff != nullptr) {
        payoff->bind([this] { PaintPayoffButtons(); }, [this] { PayoffBox = nullptr; });
    }

    // A freshly bound box shows what its painter paints.
    for (PaintBox* box : {credit, win, button, payoff}) {
        if (box != nullptr) {
            box->repaint();
        }
    }
}

void TCorvishSession::recolourDigits() {
    // Without a credit box the last background colour stays in use.
    if (CreditBox != nullptr) {
        digitBackground_ = CreditBox->color();
    }
    DigitCopy = withBlackReplaced(DigitBitmap, digitBackground_);
}

void TCorvishSession::PaintCreditMeter() {
    if (CreditBox == nullptr) {
        return;
    }
    // The box may have changed size since the buffer was made, and the copy below covers the whole
    // box.
    if (CreditBuffer.size() != CreditBox->size()) {
        CreditBuffer = QImage(CreditBox->size(), QImage::Format_RGB32);
        CreditBuffer.fill(CreditBox->color());
    }
    paintMeter(CreditBuffer, DigitCopy, Cells, Credits, MeterAlignment::Right, CreditBox->color());
    CreditBox->copyFrom(CreditBuffer, CreditBuffer.rect(), QPoint(0, 0));
}

void TCorvishSession::PaintWinMeter() {
    if (WinBox == nullptr) {
        return;
    }
    if (WinBuffer.height() != WinBox->height()) {
        WinBuffer = QImage(kMeterWidth, WinBox->height(), QImage::Format_RGB32);
        WinBuffer.fill(WinBox->color());
    }
    paintMeter(WinBuffer, DigitCopy, Cells, WinMeter, MeterAlignment::Left, WinBox->color());
    WinBox->copyFrom(WinBuffer, WinBuffer.rect(), QPoint(0, 0));
}

// --- Button strips --------------------------------------------------------

void TCorvishSession::paintStrip(PaintBox* box, int page) {
    if (box == nullptr || !isValidPage(page)) {
        return;
    }
    for (int slot = 0; slot < kButtonSlots; ++slot) {
        const CellRect target = Cells[cell::FirstButtonSlot + slot];
        box->copyFrom(ButtonBitmap, buttonImageCell(Cells, ButtonPages[page][slot]).toQRect(),
                      QPoint(target.left, target.top));
    }
}

// An invalid page leaves the current one in place and repaints it.
void TCorvishSession::ShowButtonPage(int page) {
    if (isValidPage(page)) {
        ButtonPage = page;
    }
    paintStrip(ButtonBox, ButtonPage);
}

void TCorvishSession::PaintPayoffButtons() {
    paintStrip(PayoffBox, kPayoffPage);
}

// Returns the slot plus one, or 0 when no active button is hit. The slots are 107 pixels wide and
// 108 apart: x = 330 lies in slot 3 (324 to 430) and gives 4, while x = 431 falls in the gap and
// gives 0.
int TCorvishSession::ButtonAt(int x, int y) const {
    for (int slot = 0; slot < kButtonSlots; ++slot) {
        if (Cells[cell::FirstButtonSlot + slot].contains(x, y)) {
            const bool active = isValidPage(ButtonPage) && ButtonPages[ButtonPage][slot] != 0;
            // The last slot also answers while its image is blank if the deal is ready;
            // PressButton then fills in the DEAL image.
            return active || (slot == kDealSlot && DealReady) ? slot + 1 : 0;
        }
    }
    return 0;
}

int TCorvishSession::PayoffButtonAt(int x, int y) const {
    // Return to Game always answers.
    for (int slot = 0; slot < kButtonSlots; ++slot) {
        if (Cells[cell::FirstButtonSlot + slot].contains(x, y)) {
            const bool active = ButtonPages[kPayoffPage][slot] != 0;
            return active || slot == kReturnSlot ? slot + 1 : 0;
        }
    }
    return 0;
}

// The box is passed as a reference to the member, not as a copy of the pointer, so each draw sees
// its present value. If the box goes away during a pause and its callback clears the member, the
// remaining draws are skipped.
void TCorvishSession::pressStripButton(PaintBox* const& box, int page, int slot,
                                       int blankReplacement, bool replaceBlank) {
    PlayEffect(effect::Button);
    if (!isValidPage(page)) {
        return;
    }
    // Also a reference, so an image filled in below stays on the page after the press.
    int& entry = ButtonPages[page][slot];
    const CellRect target = Cells[cell::FirstButtonSlot + slot];
    const QPoint at(target.left, target.top);
    auto draw = [&](int image, bool pressed) {
        if (box != nullptr) {
            const CellRect picture = buttonImageCell(Cells, image);
            box->copyFrom(ButtonBitmap,
                          (pressed ? picture.moved(kPressedImageOffset, 0) : picture).toQRect(),
                          at);
        }
    };
    if (replaceBlank && entry == 0) {
        entry = blankReplacement;
        draw(entry, false);
        pause_.pause(kPressLeadIn);
    }
    draw(entry, true);
    pause_.pause(kPressHold);
    draw(entry, false);
    pause_.pause(kPressRelease);
}

// Takes the slot counted from 0, one less than the number ButtonAt returns.
void TCorvishSession::PressButton(int slot) {
    if (!isValidSlot(slot)) {
        return;
    }
    pressStripButton(ButtonBox, ButtonPage, slot, button::Deal, slot == kDealSlot);
}

void TCorvishSession::PressPayoffButton(int slot) {
    if (!isValidSlot(slot)) {
        return;
    }
    pressStripButton(PayoffBox, kPayoffPage, slot, button::ReturnToGame, true);
}

// Expects a valid speed, since the image number is worked out from it: speed 2 gives 4 + 2 = 6,
// SpeedFast. Every page with a speed button is changed, so the pages agree whichever is shown
// next.
void TCorvishSession::setWhichSpeed(int speed) {
    WhichSpeed = speed;
    for (const int page : kSpeedPages) {
        ButtonPages[page][kSpeedSlot] = button::SpeedSlow + WhichSpeed;
    }
}

void TCorvishSession::NextSpeed() {
    // Brought into range first, so that the next speed is always a valid one.
    const int current = menu::WhichSpeed.valid(WhichSpeed);
    setWhichSpeed((current + 1) % kDealSpeeds);
    WriteSettings();
    // Pressed after the change, so the animation already shows the new speed.
    PressButton(kSpeedSlot);
}

void TCorvishSession::SetStripButton(int page, int slot, int image) {
    if (isValidPage(page) && isValidSlot(slot)) {
        ButtonPages[page][slot] = image;
    }
}

// Changes only the page table; the strip shows it when it is next painted. With a maximum of 15
// and 5 already bet, MAX BET needs 10 credits, so it is inactive at 9.
void TCorvishSession::RefreshBetButtons(int page, std::int32_t betSoFar) {
    SetStripButton(page, kBetOneSlot, Credits > 0 ? button::BetOne : button::Inactive);
    const bool coversMaximum =
        static_cast<std::int64_t>(Credits) >= static_cast<std::int64_t>(MaximumBet) - betSoFar;
    SetStripButton(page, kMaxBetSlot, coversMaximum ? button::MaxBet : button::Inactive);
}

void TCorvishSession::SetDealReady(bool ready) {
    DealReady = ready;
}

// --- Preferences ----------------------------------------------------------

void TCorvishSession::SetPlayMode(PlayMode mode) {
    // At most one of the two flags ends up on; any other mode switches both off.
    AutoHold = mode == PlayMode::AutoHold;
    ShowMistakes = mode == PlayMode::ShowMistakes;
    WriteSettings();
}

void TCorvishSession::SetPerfectPlay(bool on) {
    PerfectPlay = on;
    WriteSettings();
}

void TCorvishSession::ChooseAdvisor(bool perfectPlay) {
    // Choosing the advisor already in use makes no sound and writes nothing.
    if (PerfectPlay == perfectPlay) {
        return;
    }
    PlayEffect(effect::Action);
    SetPerfectPlay(perfectPlay);
}

void TCorvishSession::SetSound(bool on) {
    Sound = on;
    WriteSettings();
}

void TCorvishSession::SetFastCredits(bool on) {
    FastCredits = on;
    WriteSettings();
}

void TCorvishSession::SetErrorSound(bool on) {
    UhOhhSound = on;
    WriteSettings();
}

// --- Credits --------------------------------------------------------------

void TCorvishSession::addToBank(std::int64_t credits) {
    Credits = saturatedSum(Credits, credits);
}

// Moves credits from owed_ to the bank, so BankOfRecord stays the same while a win is counted up.
// The floor of zero covers a payment larger than what is owed.
void TCorvishSession::payWin(std::int64_t credits) {
    addToBank(credits);
    owed_ = std::max<std::int64_t>(owed_ - credits, 0);
}

void TCorvishSession::AddToWinMeter(std::int64_t credits) {
    WinMeter = saturatedSum(WinMeter, credits);
}

void TCorvishSession::ClearWinMeter() {
    WinMeter = 0;
}

// With a bank of 100, a bet of 15 leaves Credits at 85 and staked_ at 15. BankOfRecord is still
// 100, so the bet is not lost from the file until the round is settled.
void TCorvishSession::TakeBet(std::int32_t credits) {
    addToBank(-static_cast<std::int64_t>(credits));
    staked_ += credits;
}

// Ends the bet and notes the win as owed without touching Credits, so it must come before
// CountUpWin, which pays it out. Only what fits in the bank is owed: with room for 60, a win of
// 100 leaves 60 owed and returns 40 as lost.
std::int64_t TCorvishSession::SettleRound(std::int64_t win) {
    staked_ = 0;
    const std::int64_t room = kLargestBank - static_cast<std::int64_t>(Credits);
    const std::int64_t lost = std::max<std::int64_t>(win - room, 0);
    owed_ = std::max<std::int64_t>(win - lost, 0);
    // The count stops at the largest 32-bit number instead of overflowing.
    RoundsPlayed = RoundsPlayed < kLargestBank ? RoundsPlayed + 1 : RoundsPlayed;
    if (lost > 0) {
        showError(QStringLiteral("The bank is full: %1 credits could not be added")
                      .arg(meterText(
                          static_cast<std::int32_t>(std::min<std::int64_t>(lost, kLargestBank)))));
    }
    return lost;
}

// Gives the bet back. After SettleRound staked_ is zero, so this changes nothing, and a win not
// yet counted up stays in owed_.
void TCorvishSession::VoidRound() {
    addToBank(staked_);
    staked_ = 0;
}

std::int32_t TCorvishSession::BankOfRecord() const {
    return saturatedSum(Credits, staked_ + owed_);
}

// Adds the win to both meters, at once with FastCredits and otherwise in steps with a tone for
// each. The win meter is not cleared first, so it goes on from what it showed. A negative amount
// counts as 0.
void TCorvishSession::CountUpWin(int amount) {
    amount = std::max(amount, 0);
    if (WinBox != nullptr) {
        WinBox->show();
    }
    if (FastCredits) {
        payWin(amount);
        PaintCreditMeter();
        AddToWinMeter(amount);
        PaintWinMeter();
        PlayTone(1);
        return;
    }

    pause_.escapePressed(); // forget a press from before the count-up
    int tone = 1;
    while (amount > 0) {
        PlayTone(tone);
        const int step = countUpStep(amount);
        amount -= step;
        // The step is paid before the meters are painted, so they show the new totals and anything
        // saved during the pause is correct.
        payWin(step);
        PaintCreditMeter();
        AddToWinMeter(step);
        PaintWinMeter();
        // The tones climb from 1 to 18 and then start again.
        tone = tone == kHighestTone ? 1 : tone + 1;
        pause_.pause(kCountUpStep);
        // Escape pays the whole remainder in one go; setting the amount to 0 then ends the loop.
        if (amount > 0 && pause_.escapePressed()) {
            payWin(amount);
            AddToWinMeter(amount);
            PaintCreditMeter();
            PaintWinMeter();
            amount = 0;
        }
        pause_.processPendingEvents();
    }
    PlayTone(0);
}

void TCorvishSession::SetCreditValue(int value) {
    PlayEffect(effect::Action);
    // A value out of range changes nothing.
    if (!menu::CreditValue.inRange(value)) {
        return;
    }
    const int from = creditsPerDollar(CreditValue);
    const int to = creditsPerDollar(value);
    // The ratios are whole numbers either way; a division drops the credits
    // that make no whole credit of the new value.
    if (to > from) {
        const std::int64_t converted = static_cast<std::int64_t>(Credits) * (to / from);
        // Refused and not clamped, because clamping would cost the player credits; the bank and
        // the credit value both stay as they are.
        if (converted > kLargestBank) {
            showError(QStringLiteral("The bank of %1 credits is too large for credits of %2: "
                                     "the credit value stays %3.")
                          .arg(meterText(Credits), dollarText(to), dollarText(from)));
            return;
        }
        Credits = static_cast<std::int32_t>(converted);
    } else {
        Credits /= from / to;
    }
    CreditValue = static_cast<std::uint8_t>(value);
    WriteSettings();
}

bool TCorvishSession::InsertCredits() {
    PlayEffect(effect::Action);
    if (!dialogs_.insertCredits) {
        return false;
    }
    const int dollars = dialogs_.insertCredits();
    // Zero or less from the dialog means that nothing was inserted.
    if (dollars <= 0) {
        return false;
    }
    // At the quarter value, 5 dollars make 20 credits.
    const std::int64_t added = static_cast<std::int64_t>(dollars) * creditsPerDollar(CreditValue);
    // Checked in 64 bits before adding, because addToBank would clamp the sum and silently lose
    // the rest.
    if (Credits + added > kLargestBank) {
        showError(QStringLiteral("The bank cannot take $%1 more: it would hold more than %2 "
                                 "credits.")
                      .arg(dollars)
                      .arg(meterText(kLargestBank)));
        return false;
    }
    addToBank(added);
    PaintCreditMeter();
    WriteSettings();
    return true;
}

void TCorvishSession::CashOut() {
    Credits = 0;
    PaintCreditMeter();
    WriteSettings();
}

// --- Dialogs and names ----------------------------------------------------

void TCorvishSession::ShowAbout() {
    PlayEffect(effect::Action);
    if (dialogs_.about) {
        dialogs_.about();
    }
}

void TCorvishSession::ShowGameHelp() {
    PlayEffect(effect::Action);
    if (dialogs_.gameHelp) {
        dialogs_.gameHelp();
    }
}

void TCorvishSession::ShowStatistics() {
    PlayEffect(effect::Action);
    if (dialogs_.statistics) {
        dialogs_.statistics();
    }
}

void TCorvishSession::showError(const QString& message) const {
    // Dialogs are optional. Without one the message goes to Qt's log, passed as an argument to
    // "%s" so that a percent sign in it is not read as a format.
    if (dialogs_.showError) {
        dialogs_.showError(message);
    } else {
        qWarning("%s", qUtf8Printable(message));
    }
}

QString TCorvishSession::GameName(int id) const {
    // -1 stands for the game played last. An id outside the catalogue gives an empty name.
    if (id == -1) {
        id = LastGame;
    }
    if (!isValidGameId(id)) {
        return {};
    }
    const std::string_view name = gameInfo(id).catalogueName;
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace vexley
