// The button strips: painting a page, hit tests, the press animation and the
// speed button.

#include "tests/session/session_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexley::test {
namespace {

// Drives a session's two button strips through paint boxes and checks the result by reading single
// pixels back. Most tests set up a page, call the session to show, hit-test or press it, and
// compare slot pixels with the colours that stand for released and pressed images. During a press
// a hook on the recorded pause samples the strip while the session waits, so the frames come out
// in order. The last two tests leave the pixels alone and check table entries and the saturating
// credit arithmetic.
const QColor kStripColour(40, 40, 40);

class Strips : public ::testing::Test {
  protected:
    // The sound record is emptied last, so that a later check of the events sees the test's own
    // sounds and nothing from the set-up.
    void SetUp() override {
        session = place.makeSession();
        session->AttachBoxes(nullptr, nullptr, &buttonBox, &payoffBox);
        place.sound.events.clear();
    }

    // The centre pixel of a slot of a strip.
    static QRgb slotPixel(const PaintBox& box, int slot) {
        // Slots are 107 pixels wide and repeat every 108, so 53 is the middle column of a slot and
        // 14 the middle row of the 28-pixel strip. Slot 4 is read at 108 * 4 + 53 = 485.
        return box.image().pixel(108 * slot + 53, 14);
    }

    // Members are destroyed in reverse order, so the session goes first, while the boxes attached
    // to it and the place that made it still exist. Keep the session last.
    SessionPlace place;
    PaintBox buttonBox{QSize(756, 28), kStripColour};
    PaintBox payoffBox{QSize(756, 28), kStripColour};
    std::unique_ptr<TCorvishSession> session;
};

TEST_F(Strips, ShowButtonPagePaintsTheReleasedImages) {
    session->ShowButtonPage(8);
    EXPECT_EQ(session->ButtonPage, 8);
    const std::array<int, 7> page8{1, 0, 6, 3, 0, 0, 14};
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(slotPixel(buttonBox, slot), releasedColour(page8[slot])) << slot;
    }
    // The pixel between two slots is not painted.
    EXPECT_EQ(buttonBox.image().pixel(107, 14), kStripColour.rgb());

    session->ButtonPages[8][4] = button::BetOne;
    // Page -1 means the current page: it is repainted from the table, which picks up the entry
    // just written, and ButtonPage stays 8.
    session->ShowButtonPage(-1);
    EXPECT_EQ(session->ButtonPage, 8);
    EXPECT_EQ(slotPixel(buttonBox, 4), releasedColour(button::BetOne));

    // The payoff strip takes its entries from page 5 of the same table, so what it shows does not
    // depend on page 8 being up on the other strip.
    session->PaintPayoffButtons();
    EXPECT_EQ(slotPixel(payoffBox, 3), releasedColour(button::Empty11));
    EXPECT_EQ(slotPixel(payoffBox, 5), releasedColour(button::ReturnToGame));
}

struct HitCase {
    const char* name;
    int page;
    bool dealReady;
    int x;
    int y;
    // The answer is one-based and 0 means no active button: x = 108 lies in slot index 1 and
    // answers 2.
    int expected;
    friend void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }
};

class ButtonHits : public Strips, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ButtonHits, AnswerTheActiveSlot) {
    const HitCase& c = GetParam();
    session->ShowButtonPage(c.page);
    // Set after the page is painted, so the hit test has to read the flag at the time of the
    // click.
    session->DealReady = c.dealReady;
    EXPECT_EQ(session->ButtonAt(c.x, c.y), c.expected);
}

// The cases sit on the edges of the slots. 440 is 8 pixels into index 4 and 700 is 52 pixels into
// index 6, the deal slot. 755 is 6 * 108 + 107, the column after the last slot, and stays dead
// even with DealReady set. That flag opens index 6 alone: 600 falls in index 5 and still answers
// 0.
INSTANTIATE_TEST_SUITE_P(
    Session, ButtonHits,
    ::testing::Values(
        HitCase{"FirstSlot", 7, false, 0, 0, 1},
        HitCase{"LastPixelOfFirstSlot", 7, false, 106, 27, 1},
        HitCase{"GapBetweenSlots", 7, false, 107, 5, 0}, HitCase{"SecondSlot", 7, false, 108, 5, 2},
        HitCase{"BelowTheStrip", 7, false, 10, 28, 0},
        HitCase{"LeftOfTheStrip", 7, false, -1, 5, 0}, HitCase{"InactiveSlot", 7, false, 440, 5, 0},
        HitCase{"DealSlotActive", 7, false, 700, 5, 7},
        HitCase{"BlankDealSlot", 1, false, 700, 5, 0},
        HitCase{"BlankDealSlotWhenDealReady", 1, true, 700, 5, 7},
        HitCase{"DealReadyOnlyFreesTheDealSlot", 0, true, 600, 5, 0},
        HitCase{"EmptyPage", 0, false, 10, 5, 0}, HitCase{"BeyondTheLastSlot", 7, true, 755, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strips, PayoffSlotFiveAlwaysAnswers) {
    // Index 5 is blanked first, yet x = 545, five pixels into it, must still answer 6. The other
    // slots follow the table: 330 hits index 3 and answers 4, while 120 and 700 fall on index 1
    // and 6 and answer 0.
    session->ButtonPages[5][5] = 0;
    struct Case {
        int x;
        int expected;
    };
    for (const Case c : {Case{545, 6}, Case{10, 1}, Case{120, 0}, Case{330, 4}, Case{700, 0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(session->PayoffButtonAt(c.x, 3), c.expected);
    }
}

struct PressCase {
    const char* name;
    bool payoff;
    int page;
    int slot;
    int entry; // written into the table before the press
    // The waits in order: 120 with the pressed image up, then 25 with the released one. A blank
    // slot that first turns into a button has another 25 in front.
    std::vector<int> pauses;
    std::vector<QRgb> shown; // the slot at each pause
    int entryAfter;
    friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }
};

class Presses : public Strips, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Presses, AnimateThePress) {
    const PressCase& c = GetParam();
    session->ShowButtonPage(c.page);
    session->PaintPayoffButtons();
    session->ButtonPages[c.page][c.slot] = c.entry;
    const PaintBox& box = c.payoff ? payoffBox : buttonBox;
    std::vector<QRgb> shown;
    // Sampling inside the pause catches the frame that was just painted; reading after the press
    // would show the last one alone. The hook refers to locals of this test, so no pause may run
    // once the body has ended.
    place.pause.onPause = [&](int) { shown.push_back(slotPixel(box, c.slot)); };

    if (c.payoff) {
        session->PressPayoffButton(c.slot);
    } else {
        session->PressButton(c.slot);
    }

    EXPECT_EQ(place.sound.events, QStringList{"Snd12"});
    EXPECT_EQ(place.pause.pauses, c.pauses);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(session->ButtonPages[c.page][c.slot], c.entryAfter);
}

// A blank entry is 0. In the blank deal slot, index 6, the released image 9 is painted first and
// held for 25, then the usual press follows and the table keeps Deal. Blank index 4 gets no such
// treatment: it is animated as image 0 and stays 0. On the payoff strip the blank index 2 turns
// into ReturnToGame in the same way as the deal slot.
INSTANTIATE_TEST_SUITE_P(
    Session, Presses,
    ::testing::Values(PressCase{"ActiveSlot",
                                false,
                                7,
                                1,
                                button::Games,
                                {120, 25},
                                {pressedColour(10), releasedColour(10)},
                                button::Games},
                      PressCase{"BlankDealSlotBecomesDeal",
                                false,
                                1,
                                6,
                                0,
                                {25, 120, 25},
                                {releasedColour(9), pressedColour(9), releasedColour(9)},
                                button::Deal},
                      PressCase{"BlankOtherSlotStaysBlank",
                                false,
                                1,
                                4,
                                0,
                                {120, 25},
                                {pressedColour(0), releasedColour(0)},
                                0},
                      PressCase{"DrawSlot",
                                false,
                                8,
                                6,
                                button::Draw,
                                {120, 25},
                                {pressedColour(14), releasedColour(14)},
                                button::Draw},
                      PressCase{"BlankPayoffSlotBecomesReturn",
                                true,
                                5,
                                2,
                                0,
                                {25, 120, 25},
                                {releasedColour(13), pressedColour(13), releasedColour(13)},
                                button::ReturnToGame},
                      PressCase{"PayoffReturn",
                                true,
                                5,
                                5,
                                button::ReturnToGame,
                                {120, 25},
                                {pressedColour(13), releasedColour(13)},
                                button::ReturnToGame}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strips, SoundOffPressesSilently) {
    session->Sound = false;
    session->PressButton(0);
    EXPECT_EQ(place.sound.events, QStringList{});
    // Muting must not shorten the press: both waits are made with or without a sound.
    EXPECT_EQ(place.pause.pauses, (std::vector<int>{120, 25}));
}

TEST_F(Strips, AStripClosedDuringAPressIsLeftAlone) {
    auto shortLived = std::make_unique<PaintBox>(QSize(756, 28), kStripColour);
    session->AttachBoxes(nullptr, nullptr, shortLived.get(), nullptr);
    // The first pause destroys the box in the middle of the press; at the second the pointer is
    // already empty and reset does nothing. The session has to drop its own pointer when the box
    // dies, or painting the released image would write to a destroyed object.
    place.pause.onPause = [&](int) { shortLived.reset(); };
    session->PressButton(0);
    EXPECT_EQ(session->ButtonBox, nullptr);
    EXPECT_EQ(place.pause.pauses, (std::vector<int>{120, 25}));
}

TEST_F(Strips, NextSpeedCyclesAndPressesTheSpeedButton) {
    session->ShowButtonPage(7);
    // The first call lands on speed 0 and the fourth wraps from 2 back to 0.
    for (const int expected : {0, 1, 2, 0}) {
        SCOPED_TRACE(expected);
        place.pause.pauses.clear();
        session->NextSpeed();
        EXPECT_EQ(session->WhichSpeed, expected);
        for (const int page : kSpeedPages) {
            // The speed buttons are numbered in a row from SpeedSlow, so speed 2 is SpeedSlow + 2.
            // The entry is rewritten on all the speed pages, not just the one on show, or a change
            // of page would bring back the old speed.
            EXPECT_EQ(session->ButtonPages[page][2], button::SpeedSlow + expected) << page;
        }
        EXPECT_EQ(place.pause.pauses, (std::vector<int>{120, 25}));
        EXPECT_EQ(slotPixel(buttonBox, 2), releasedColour(button::SpeedSlow + expected));
    }
}

// BetOne needs at least one credit; MaxBet needs the credits and the bet so far to reach 45
// together. With 40 already bet, 5 credits make 45 and MaxBet is active, while 4 make 44 and it is
// not.
TEST_F(Strips, BetButtonsFollowTheCreditsAndTheMaximum) {
    struct Case {
        std::int32_t credits;
        std::int32_t betSoFar;
        int betOne;
        int maxBet;
    };
    // Maximum bet 45.
    const Case cases[] = {
        {0, 0, button::Inactive, button::Inactive}, {1, 0, button::BetOne, button::Inactive},
        {44, 0, button::BetOne, button::Inactive},  {45, 0, button::BetOne, button::MaxBet},
        {5, 40, button::BetOne, button::MaxBet},    {4, 40, button::BetOne, button::Inactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.credits << " credits, " << c.betSoFar << " bet");
        session->Credits = c.credits;
        session->RefreshBetButtons(kBettingPage, c.betSoFar);
        EXPECT_EQ(session->ButtonPages[kBettingPage][kBetOneSlot], c.betOne);
        EXPECT_EQ(session->ButtonPages[kBettingPage][kMaxBetSlot], c.maxBet);
    }
    // A slot or page outside the strips is left alone.
    const ButtonPageTable before = session->ButtonPages;
    // Both calls use the first index past the end. Comparing the whole table also catches a write
    // that lands in a neighbouring entry.
    session->SetStripButton(kButtonPages, 0, button::Deal);
    session->SetStripButton(0, kButtonSlots, button::Deal);
    EXPECT_EQ(session->ButtonPages, before);
}

TEST_F(Strips, BetsAndWinsSaturateLikeTheBank) {
    session->Credits = 10;
    session->TakeBet(3);
    EXPECT_EQ(session->Credits, 7);
    // One above the smallest value, so taking 5 would underflow; the bank stops at the minimum
    // instead of wrapping to a large positive number.
    session->Credits = std::numeric_limits<std::int32_t>::min() + 1;
    session->TakeBet(5);
    EXPECT_EQ(session->Credits, std::numeric_limits<std::int32_t>::min());

    session->ClearWinMeter();
    // Two of these make 4,000,000,000, beyond the 2,147,483,647 a 32-bit meter holds, so the
    // second one fills it to the top.
    session->AddToWinMeter(2'000'000'000);
    session->AddToWinMeter(2'000'000'000);
    EXPECT_EQ(session->WinMeter, std::numeric_limits<std::int32_t>::max());
    session->ClearWinMeter();
    EXPECT_EQ(session->WinMeter, 0);
}

} // namespace
} // namespace vexley::test
