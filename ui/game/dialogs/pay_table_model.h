#pragma once

// What the Pay Table dialog edits, without widgets: the pay per coin of each
// of the game's categories, the published table it matches (if any) and the
// name the table goes by, whether it can be played, and how its figures read.
//
// The name follows the pays until the player types one: while the pays are
// a published table's, the table goes by that table's name ("Full Pay");
// pays of no published table go without a name, by the title payRowName
// gives them ("own table 10/7"). A name the player typed stays whatever the
// pays become.
//
// The royal flush's entry is what it pays per coin with one to four coins;
// from five coins it pays kRoyalBonusPay per coin whatever the entry says.

#include "engine/custom_pays.h"
#include "engine/pay_presets.h"
#include "strategy/pay_row_figures.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexley {

class PayTableModel {
  public:
    // The table in force in game `gameId` (a valid id): its pays and the
    // player's name for it ("" for a named table or a table without a name).
    PayTableModel(int gameId, const CustomPays& inForce);

    int gameId() const { return gameId_; }
    // "Pay Table for Deuces Wild".
    QString title() const;

    // The game's paying categories, the best first (royal flush first, the
    // lowest paying hand last), as the pay glass of a machine lists them.
    const std::vector<int>& categories() const { return categories_; }
    QString categoryName(int category) const;
    bool isRoyal(int category) const { return category == royalCategory_; }
    // "800 per coin from 5 coins": the royal's pay with the full bet.
    static QString royalBonusNote();

    std::int32_t pay(int category) const;
    void setPay(int category, std::int32_t pay);
    const PayTable& row() const { return table_.row; }

    // The game's published tables, its own two first.
    std::span<const PayPreset> presets() const { return presets_; }
    // "9/6", "Deuces Wild (Not So Ugly Ducks)": a preset as the list shows it.
    QString presetCaption(int index) const;
    void choosePreset(int index);
    // The preset whose pays the table has, or -1 for none.
    int presetIndex() const;

    // The name the table goes by: the player's, else its published table's,
    // else "" (it goes by its pays).
    const std::string& name() const { return table_.name; }
    // The player types a name; "" (or blanks) hands the name back to the pays.
    void setName(const std::string& name);
    bool nameTyped() const { return nameTyped_; }
    // The name the pays alone give the table: its published table's, or "".
    std::string presetName() const;

    // Why the table cannot be played, one line; "" when it can.
    QString problem() const;
    bool playable() const { return problem().isEmpty(); }
    // The table OK plays (only when playable).
    const CustomPays& chosen() const { return table_; }

    // The figures as the dialog shows them: "100.7620 %" (the return with
    // perfect play at five coins, four decimals as vexley-analyze prints it)
    // and "1 in 45,282" (the natural royal flush, rounded to a whole hand).
    static QString returnText(const PayRowFigures& figures);
    static QString royalText(const PayRowFigures& figures);

  private:
    void followPays();

    int gameId_;
    int royalCategory_;
    std::vector<int> categories_;
    std::span<const PayPreset> presets_;
    CustomPays table_;
    bool nameTyped_ = false; // the player gave the name; it no longer follows the pays
};

} // namespace vexley
