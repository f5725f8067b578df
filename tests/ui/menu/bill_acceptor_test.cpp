// The bill rules of the insert-credits dialog, without widgets.

#include "ui/menu/dialogs/bill_acceptor.h"

#include <Qt>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace vexley {
namespace {

// One row of the feeding table: the bills in the order they go in, then the amount and the text
// expected at the end.
struct FeedCase {
    const char* name;
    std::vector<int> bills;
    int amount;
    const char* total;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const FeedCase& feed, std::ostream* out) {
    *out << feed.name;
}

class BillFeeding : public ::testing::TestWithParam<FeedCase> {};

TEST_P(BillFeeding, AddsUpToTheCap) {
    BillAcceptor acceptor;
    for (const int bill : GetParam().bills) {
        acceptor.feed(bill);
    }
    EXPECT_EQ(acceptor.amount(), GetParam().amount);
    EXPECT_EQ(acceptor.totalText().toStdString(), GetParam().total);
    // The acceptor has money as soon as the amount is above zero, so only the empty case expects
    // false.
    EXPECT_EQ(acceptor.hasMoney(), GetParam().amount > 0);
}

// A bill that passes the cap is cut down, not refused: 450 + 100 gives 500. The case just below
// adds 400 + 80 + 10 + 5 + 4 = 499. The names become test names, so they must be unique and free
// of blanks.
INSTANTIATE_TEST_SUITE_P(
    Bills, BillFeeding,
    ::testing::Values(
        FeedCase{"Nothing", {}, 0, "$ 0.00"},
        FeedCase{"OneOfEach", {1, 5, 10, 20, 100}, 136, "$ 136.00"},
        FeedCase{"TwentyFive", {20, 5}, 25, "$ 25.00"},
        FeedCase{"FiveHundreds", {100, 100, 100, 100, 100}, 500, "$ 500.00"},
        FeedCase{"SixthHundredKeepsTheCap", {100, 100, 100, 100, 100, 100}, 500, "$ 500.00"},
        FeedCase{"OverflowFrom450", {100, 100, 100, 100, 20, 20, 10, 100}, 500, "$ 500.00"},
        FeedCase{"JustUnderTheCap",
                 {100, 100, 100, 100, 20, 20, 20, 20, 10, 5, 1, 1, 1, 1},
                 499,
                 "$ 499.00"},
        FeedCase{"OneDollarOverTheCap", {100, 100, 100, 100, 100, 1}, 500, "$ 500.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BillAcceptor, ResetStartsAgainFromNothing) {
    BillAcceptor acceptor;
    acceptor.feed(100);
    acceptor.reset();
    EXPECT_EQ(acceptor.amount(), 0);
    EXPECT_EQ(acceptor.totalText(), QStringLiteral("$ 0.00"));
    // Feeding works again after a reset and counts from zero: 5, not 105.
    acceptor.feed(5);
    EXPECT_EQ(acceptor.amount(), 5);
}

// Keys 1 to 5 give bill indexes from 0 to 4, and other keys give -1. 0 and 6 are tested as the
// neighbours on either side of that range.
TEST(BillKeys, MapTheKeysOntoTheButtons) {
    using Kind = BillKeyCommand::Kind;
    struct Case {
        int key;
        Kind kind;
        int billIndex;
    };
    const Case cases[] = {
        {Qt::Key_1, Kind::Bill, 0},          {Qt::Key_2, Kind::Bill, 1},
        {Qt::Key_3, Kind::Bill, 2},          {Qt::Key_4, Kind::Bill, 3},
        {Qt::Key_5, Kind::Bill, 4},          {Qt::Key_0, Kind::None, -1},
        {Qt::Key_6, Kind::None, -1},         {Qt::Key_Delete, Kind::Clear, -1},
        {Qt::Key_Backspace, Kind::None, -1}, {Qt::Key_Return, Kind::Ok, -1},
        {Qt::Key_Enter, Kind::Ok, -1},       {Qt::Key_Escape, Kind::Cancel, -1},
        {Qt::Key_Space, Kind::None, -1},
    };
    for (const Case& c : cases) {
        const BillKeyCommand command = billKeyCommand(c.key);
        EXPECT_EQ(command.kind, c.kind) << "key " << c.key;
        EXPECT_EQ(command.billIndex, c.billIndex) << "key " << c.key;
    }
}

} // namespace
} // namespace vexley
