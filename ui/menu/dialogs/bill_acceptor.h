#pragma once

#include <QString>

#include <array>

// The rules of the insert-credits dialog, apart from its widgets: the bills it
// takes, the running total with its cap, how the total reads, and which key
// stands for which button.

namespace vexley {

// The bills of the acceptor, in button order ("$ 1" ... "$ 100").
inline constexpr std::array<int, 5> kBillValues{1, 5, 10, 20, 100};
// The most dollars one showing of the dialog takes.
inline constexpr int kMostDollars = 500;

class BillAcceptor {
  public:
    // Back to no money: on showing the dialog and on "Clear".
    void reset() { amount_ = 0; }
    // Adds a bill of `dollars`; a total above 499 stays at 500.
    void feed(int dollars);

    int amount() const { return amount_; }
    bool hasMoney() const { return amount_ > 0; }
    // The total as the readout shows it: "$ 0.00" with no money, else the
    // amount as "$ #,####.00" ("$ 25.00").
    QString totalText() const;

  private:
    int amount_ = 0;
};

// What a key does in the dialog. Keys 1 to 5 (main row or keypad) feed the
// bills in button order, Delete clears, Enter (either key) is OK and Escape
// is Cancel, whichever control has the focus.
struct BillKeyCommand {
    enum class Kind { None, Bill, Clear, Ok, Cancel };
    Kind kind = Kind::None;
    int billIndex = -1; // 0..4 for Kind::Bill
};

BillKeyCommand billKeyCommand(int qtKey);

} // namespace vexley
