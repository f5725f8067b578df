// The credit and win meters, the count-up of a win and the credit bank.

#include "tests/session/session_fixture.h"

#include "session/meter_painter.h"

#include <gtest/gtest.h>

namespace vexley::test {
namespace {

// Paints the credit and win meters into boxes and reads the digits back from pixel colours, so the
// checks cover what is on show as well as the numbers held. Count-ups are followed through a pause
// hook that notes how far the credits moved before each wait, and through the recorded sounds.
// Other tests change the bank through credit values, inserted dollars and wins, up to the 32-bit
// limit. Boxes are attached before painting is checked, and the session has to let go of a box
// that dies first.
const QColor kCreditColour(0, 0, 128);
const QColor kWinColour(0, 64, 0);

class Meters : public ::testing::Test {
  protected:
    void SetUp() override {
        session = place.makeSession();
        session->AttachBoxes(&creditBox, &winBox, nullptr, nullptr);
    }

    std::string creditShown() const {
        return readCreditMeter(creditBox.image(), kCreditColour.rgb());
    }
    std::string winShown() const { return readWinMeter(winBox.image(), kWinColour.rgb()); }

    // The session is declared last so that it is destroyed first, before the boxes attached to it.
    SessionPlace place;
    PaintBox creditBox{QSize(180, 45), kCreditColour};
    PaintBox winBox{QSize(170, 45), kWinColour};
    std::unique_ptr<TCorvishSession> session;
};

struct MeterCase {
    int value;
    const char* creditSlots; // the seven slots, left to right
    // The win text carries no padding: 5 reads as "5" here, but as six blanks and a 5 on the
    // credit meter.
    const char* winText;
    friend void PrintTo(const MeterCase& c, std::ostream* out) { *out << c.value; }
};

class MeterValues : public Meters, public ::testing::WithParamInterface<MeterCase> {};

TEST_P(MeterValues, ShowTheNumberInItsSlots) {
    const MeterCase& c = GetParam();
    // Start from a full meter so that clearing the unused slots shows.
    session->Credits = 999'999;
    session->WinMeter = 999'999;
    session->PaintCreditMeter();
    session->PaintWinMeter();

    session->Credits = c.value;
    session->WinMeter = c.value;
    session->PaintCreditMeter();
    session->PaintWinMeter();

    EXPECT_EQ(creditShown(), c.creditSlots);
    EXPECT_EQ(winShown(), c.winText);
    // Beyond the meter's 161 pixels the win box keeps its colour.
    EXPECT_EQ(winBox.image().pixel(165, 20), kWinColour.rgb());
    EXPECT_EQ(creditBox.image().pixel(170, 20), kCreditColour.rgb());
}

// Seven characters are the most that fit at full size: "999,999" is six digits of 25 pixels and a
// separator of 11, 161 in all. A negative value is shown as 0 on both meters.
INSTANTIATE_TEST_SUITE_P(
    Session, MeterValues,
    ::testing::Values(MeterCase{0, "      0", "0"}, MeterCase{5, "      5", "5"},
                      MeterCase{150, "    150", "150"}, MeterCase{1'234, "  1,234", "1,234"},
                      MeterCase{60'000, " 60,000", "60,000"},
                      MeterCase{999'999, "999,999", "999,999"}, MeterCase{-5, "      0", "0"}));

// A number beyond seven characters, read back from a meter that squeezes its
// glyphs (digits 25 pixels wide, separators 11) into 161 pixels: the colour
// at the middle of each squeezed glyph.
std::string readSqueezedMeter(const QImage& image, const std::string& expected) {
    // The width the text would have at full size: "1,000,000" takes 7 * 25 + 2 * 11 = 197 pixels.
    int width = 0;
    for (const char c : expected) {
        width += c == ',' ? 11 : 25;
    }
    std::string shown;
    int x = 0;
    for (const char c : expected) {
        const int glyphWidth = c == ',' ? 11 : 25;
        // The middle of the glyph, x + glyphWidth / 2, scaled by 161 / width; doubling both sides
        // keeps it in integers. In "1,000,000" the first digit is read at 25 * 161 / 394 = 10 and
        // the comma after it at 61 * 161 / 394 = 24. The expected text supplies the positions,
        // while the characters returned come from the pixels.
        const QRgb pixel = image.pixel((2 * x + glyphWidth) * 161 / (2 * width), 20);
        // A colour that is neither the separator's nor a digit's stays '?', so a misplaced glyph
        // makes the comparison fail with a readable text.
        shown += pixel == separatorColour() ? ',' : '?';
        for (int d = 0; d < 10; ++d) {
            if (pixel == digitColour(d)) {
                shown.back() = static_cast<char>('0' + d);
            }
        }
        x += glyphWidth;
    }
    return shown;
}

TEST_F(Meters, NumbersBeyondSevenCharactersStayReadable) {
    // From the first value with more than seven characters to the largest 32-bit one, whose ten
    // digits and three separators need 283 pixels and are squeezed the hardest.
    for (const int value : {1'000'000, 1'500'000, 98'765'432, 2'147'483'647}) {
        SCOPED_TRACE(value);
        const std::string text = meterText(value).toStdString();
        session->Credits = value;
        session->WinMeter = value;
        session->PaintCreditMeter();
        session->PaintWinMeter();
        EXPECT_EQ(readSqueezedMeter(creditBox.image(), text), text);
        EXPECT_EQ(readSqueezedMeter(winBox.image(), text), text);
        // Nothing is drawn beyond the meter's 161 pixels.
        EXPECT_EQ(winBox.image().pixel(165, 20), kWinColour.rgb());
        EXPECT_EQ(creditBox.image().pixel(170, 20), kCreditColour.rgb());
    }
    EXPECT_EQ(meterText(2'147'483'647), "2,147,483,647");
}

TEST_F(Meters, DigitBlackTakesTheCreditBoxColour) {
    session->Credits = 7;
    session->PaintCreditMeter();
    // The black corner of the glyph in slot 6 (left edge 136).
    EXPECT_EQ(creditBox.image().pixel(137, 1), kCreditColour.rgb());
    EXPECT_EQ(creditBox.image().pixel(137 + 6, 6), digitColour(7));
    // A new attach with another colour recolours the digits once more.
    const QColor other(90, 0, 0);
    PaintBox menuBox(QSize(180, 45), other);
    // Attaching paints at once: no PaintCreditMeter call follows, yet the new box already shows
    // the 7 on its own colour.
    session->AttachBoxes(&menuBox, nullptr, nullptr, nullptr);
    EXPECT_EQ(menuBox.image().pixel(137, 1), other.rgb());
    EXPECT_EQ(readCreditMeter(menuBox.image(), other.rgb()), "      7");
}

TEST_F(Meters, ABoxDestroyedWhileAttachedIsForgotten) {
    {
        PaintBox shortLived(QSize(180, 45), kCreditColour);
        session->AttachBoxes(&shortLived, &winBox, nullptr, nullptr);
    }
    // The session must have cleared its pointer when the box died at the end of the inner scope.
    // The count-up that follows then runs without a credit meter, and the win box still shows its
    // 5.
    EXPECT_EQ(session->CreditBox, nullptr);
    session->CountUpWin(5);
    EXPECT_EQ(winShown(), "5");
}

// A number as the seven slots of the credit meter show it.
std::string padded(int value) {
    // The text may have at most seven characters. With a longer one the unsigned subtraction wraps
    // round and asks for an impossibly long string, so use this for values up to 999,999.
    const std::string text = meterText(value).toStdString();
    return std::string(7 - text.size(), ' ') + text;
}

// Runs of equal count-up steps: {step, how many}.
using Runs = std::vector<std::pair<int, int>>;

// Merges neighbours that are equal: 27, 9, 9 becomes {27, 1}, {9, 2}. The order is kept, so a step
// size that came back later would show up as a run of its own.
Runs runsOf(const std::vector<int>& steps) {
    Runs runs;
    for (const int step : steps) {
        if (!runs.empty() && runs.back().first == step) {
            ++runs.back().second;
        } else {
            runs.emplace_back(step, 1);
        }
    }
    return runs;
}

// The names run from Base01 to Base18 and start over: the nineteenth tone, with i = 18, is Base01
// again.
QStringList tones(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Base%1").arg(i % 18 + 1, 2, 10, QLatin1Char('0'));
    }
    return names;
}

struct CountUpCase {
    const char* name;
    int amount;
    // Without a value no Escape is pressed; 0 means it is pressed before the first pause.
    std::optional<int> escapeAfterPauses;
    Runs steps;           // the steps taken one by one, before any Escape
    int finishedByEscape; // credits added at once by Escape
    friend void PrintTo(const CountUpCase& c, std::ostream* out) { *out << c.name; }
};

class CountUp : public Meters, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(CountUp, PaysStepByStepWithRisingTones) {
    const CountUpCase& c = GetParam();
    session->Credits = 100;
    session->PaintCreditMeter();
    place.pause.escapeAfterPauses = c.escapeAfterPauses;
    std::vector<int> steps;
    int lastCredits = session->Credits;
    // The credits go up before each wait, so the change since the last wait is the step just
    // taken. What Escape adds at once has no wait after it; it stays out of the steps and is found
    // as the difference left over after the call.
    place.pause.onPause = [&](int) {
        steps.push_back(session->Credits - lastCredits);
        lastCredits = session->Credits;
    };

    session->CountUpWin(c.amount);

    EXPECT_EQ(runsOf(steps), c.steps);
    EXPECT_EQ(session->Credits - lastCredits, c.finishedByEscape);
    // Each step has one wait of 50 and one tone; the rest paid by Escape adds neither.
    EXPECT_EQ(place.pause.pauses, std::vector<int>(steps.size(), 50));
    EXPECT_EQ(place.sound.events, tones(static_cast<int>(steps.size())) << "stop");
    EXPECT_EQ(session->Credits, 100 + c.amount);
    EXPECT_EQ(session->WinMeter, c.amount);
    EXPECT_EQ(winShown(), meterText(c.amount).toStdString());
    EXPECT_EQ(creditShown(), padded(100 + c.amount));
    EXPECT_TRUE(winBox.isShown());
}

// Steps shrink with what is left to pay. 1000 starts with 27; 86 nines bring the remaining 973
// down to 199, 54 threes bring that to 37, and ones finish it: 178 steps. Ten steps pay 27 + 9 * 9
// = 108, so Escape adds 892. At pause 178 nothing is left to add, and an Escape pressed before the
// count has no effect on it.
INSTANTIATE_TEST_SUITE_P(
    Session, CountUp,
    ::testing::Values(
        CountUpCase{"Thousand", 1000, std::nullopt, {{27, 1}, {9, 86}, {3, 54}, {1, 37}}, 0},
        CountUpCase{
            "EscapeBeforeTheCountIsForgotten", 1000, 0, {{27, 1}, {9, 86}, {3, 54}, {1, 37}}, 0},
        CountUpCase{"EscapeAfterTenSteps", 1000, 10, {{27, 1}, {9, 9}}, 892},
        CountUpCase{"EscapeDuringTheLastStep", 1000, 178, {{27, 1}, {9, 86}, {3, 54}, {1, 37}}, 0},
        CountUpCase{"Forty", 40, std::nullopt, {{3, 1}, {1, 37}}, 0},
        CountUpCase{"Zero", 0, std::nullopt, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Meters, FastCreditsPayInOneStepWithOneTone) {
    // Fast credits skip the pacing altogether: the whole win goes in as one step, with a single
    // tone and no wait.
    session->FastCredits = true;
    session->Credits = 10;
    session->CountUpWin(1000);
    EXPECT_EQ(session->Credits, 1010);
    EXPECT_EQ(session->WinMeter, 1000);
    EXPECT_EQ(place.pause.pauses, std::vector<int>{});
    EXPECT_EQ(place.sound.events, QStringList{"Base01"});
    EXPECT_EQ(creditShown(), "  1,010");
    EXPECT_EQ(winShown(), "1,000");
}

TEST_F(Meters, SoundOffKeepsThePacing) {
    session->Sound = false;
    session->CountUpWin(45);
    EXPECT_EQ(place.sound.events, QStringList{});
    // Two steps of three take 45 down to 39, which is paid in ones: 41 waits, the same as with
    // sound.
    EXPECT_EQ(place.pause.pauses, std::vector<int>(2 + 39, 50));
    EXPECT_EQ(session->WinMeter, 45);
}

struct CreditValueCase {
    int from;
    int to;
    int credits;
    int expected;
    friend void PrintTo(const CreditValueCase& c, std::ostream* out) {
        *out << c.from << "->" << c.to << " " << c.credits;
    }
};

class CreditValues : public Meters, public ::testing::WithParamInterface<CreditValueCase> {};

TEST_P(CreditValues, ConvertTheBank) {
    const CreditValueCase& c = GetParam();
    session->CreditValue = static_cast<std::uint8_t>(c.from);
    session->Credits = c.credits;
    session->SetCreditValue(c.to);
    EXPECT_EQ(session->Credits, c.expected);
    EXPECT_EQ(session->CreditValue, c.to);
    EXPECT_EQ(place.sound.events, QStringList{"Snd5"});
}

// Values 0, 1 and 2 stand for credits of $0.05, $0.25 and $1.00, so 2 to 0 multiplies by 20 and 1
// to 0 by 5. The other way divides and drops the remainder: 219 credits of $0.05 are $10.95 and
// become 10. The last case gives 2,147,483,640; one credit more would pass the 32-bit limit.
// Setting the value already in use keeps the bank and still plays the sound.
INSTANTIATE_TEST_SUITE_P(
    Session, CreditValues,
    ::testing::Values(CreditValueCase{2, 0, 10, 200}, CreditValueCase{0, 2, 200, 10},
                      CreditValueCase{0, 2, 219, 10}, CreditValueCase{0, 1, 7, 1},
                      CreditValueCase{1, 0, 3, 15}, CreditValueCase{1, 2, 9, 2},
                      CreditValueCase{2, 1, 3, 12}, CreditValueCase{1, 1, 33, 33},
                      CreditValueCase{2, 0, 107'374'182, 2'147'483'640}));

// Near the top of the 32-bit bank: what would go beyond it is refused with a
// message and leaves the bank and the credit value as they were; a win fills
// the bank to the top.
TEST_F(Meters, TheBankStopsAtItsLargestValue) {
    constexpr int kLargest = 2'147'483'647;
    QStringList errors;
    int dollars = 0;
    SessionDialogs dialogs;
    // Captured by reference, so assigning to dollars changes what the dialog answers at the next
    // call.
    dialogs.insertCredits = [&] { return dollars; };
    dialogs.showError = [&](const QString& message) { errors << message; };
    auto near = place.makeSession({"Credits=2000000000", "CreditValue=2"}, dialogs);

    near->SetCreditValue(0); // $1.00 -> $0.05: 40,000,000,000 credits
    EXPECT_EQ(near->Credits, 2'000'000'000);
    EXPECT_EQ(near->CreditValue, 2);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front().toStdString(),
              "The bank of 2,000,000,000 credits is too large for credits of "
              "$0.05: the credit value stays $1.00.");

    // The fields are written directly, so no conversion takes place; there is now room for exactly
    // 100 credits.
    near->Credits = kLargest - 100;
    near->CreditValue = 0;
    dollars = 500; // 10,000 credits
    EXPECT_FALSE(near->InsertCredits());
    EXPECT_EQ(near->Credits, kLargest - 100);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.back().toStdString(),
              "The bank cannot take $500 more: it would hold more than 2,147,483,647 credits.");
    dollars = 5; // 100 credits just fit
    EXPECT_TRUE(near->InsertCredits());
    EXPECT_EQ(near->Credits, kLargest);

    // A win the bank cannot hold is said once, not at every step of its
    // count-up.
    near->Credits = kLargest - 10;
    // Only 10 of the 48,000 fit, and the call returns the 47,990 that do not. The bank of record
    // is full straight away; the count-up then brings Credits to the same value, and the two calls
    // give one message between them.
    EXPECT_EQ(near->SettleRound(48'000), 47'990);
    EXPECT_EQ(near->BankOfRecord(), kLargest);
    near->CountUpWin(48'000);
    EXPECT_EQ(near->Credits, kLargest);
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors.back().toStdString(), "The bank is full: 47,990 credits could not be added");
}

TEST_F(Meters, AnUnknownCreditValueChangesNothing) {
    session->Credits = 40;
    // Known values are 0 to 2. The 1 expected below is what the test session starts with.
    session->SetCreditValue(3);
    EXPECT_EQ(session->Credits, 40);
    EXPECT_EQ(session->CreditValue, 1);
}

TEST_F(Meters, InsertCreditsAndCashOut) {
    struct Case {
        int creditValue;
        int dollars;
        bool added;
        int credits;
    };
    // Each session starts with 10 credits, and $5 buys 100, 20 or 5 more depending on the credit
    // value. Zero or negative dollars add nothing and give false.
    for (const Case c : {Case{0, 5, true, 110}, Case{1, 5, true, 30}, Case{2, 5, true, 15},
                         Case{1, 0, false, 10}, Case{1, -3, false, 10}}) {
        SCOPED_TRACE(c.creditValue * 100 + c.dollars);
        PaintBox box(QSize(180, 45), kCreditColour);
        SessionDialogs dialogs;
        dialogs.insertCredits = [&] { return c.dollars; };
        auto fresh = place.makeSession(
            {"Credits=10", QStringLiteral("CreditValue=%1").arg(c.creditValue)}, dialogs);
        fresh->AttachBoxes(&box, nullptr, nullptr, nullptr);
        place.sound.events.clear();
        EXPECT_EQ(fresh->InsertCredits(), c.added);
        EXPECT_EQ(fresh->Credits, c.credits);
        EXPECT_EQ(readCreditMeter(box.image(), kCreditColour.rgb()), padded(c.credits));
        // The sound is expected even when nothing was added.
        EXPECT_EQ(place.sound.events, QStringList{"Snd5"});

        place.sound.events.clear();
        // Cashing out empties the bank and repaints the meter by itself, without a sound.
        fresh->CashOut();
        EXPECT_EQ(fresh->Credits, 0);
        EXPECT_EQ(readCreditMeter(box.image(), kCreditColour.rgb()), "      0");
        EXPECT_EQ(place.sound.events, QStringList{});
    }
}

} // namespace
} // namespace vexley::test
