#include "ui/game/dialogs/pay_table_model.h"

#include "engine/category_labels.h"
#include "engine/game_rules.h"

#include <cassert>
#include <cmath>

namespace vexley {

namespace {

std::string withoutOuterBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// 45282 -> "45,282".
QString grouped(long long value) {
    QString digits = QString::number(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(','));
    }
    return digits;
}

} // namespace

PayTableModel::PayTableModel(int gameId, const CustomPays& inForce)
    : gameId_(gameId), royalCategory_(gameRules(gameId).place(HandKind::RoyalFlush)),
      presets_(payPresets(gameId)), table_(inForce) {
    for (int c = gameRules(gameId).categoryCount() - 1; c > category::NoWin; --c) {
        categories_.push_back(c);
    }
    table_.name = withoutOuterBlanks(table_.name);
    // A name of a published table with its pays is that table's, not one the
    // player gave.
    nameTyped_ = !table_.name.empty() && table_.name != presetName();
    followPays();
}

QString PayTableModel::title() const {
    return QStringLiteral("Pay Table for %1").arg(QString::fromUtf8(gameRules(gameId_).name()));
}

QString PayTableModel::categoryName(int category) const {
    // The catalogue's name without the blanks some names carry at the end.
    return QString::fromUtf8(categoryLabels(gameRules(gameId_), category).full);
}

QString PayTableModel::royalBonusNote() {
    return QStringLiteral("%1 per coin from %2 coins").arg(kRoyalBonusPay).arg(kRoyalBonusBet);
}

std::int32_t PayTableModel::pay(int category) const {
    return table_.row[static_cast<std::size_t>(category)];
}

void PayTableModel::setPay(int category, std::int32_t pay) {
    assert(category > category::NoWin && category < gameRules(gameId_).categoryCount());
    table_.row[static_cast<std::size_t>(category)] = pay;
    followPays();
}

QString PayTableModel::presetCaption(int index) const {
    const PayPreset& preset = presets_[static_cast<std::size_t>(index)];
    QString caption = QString::fromUtf8(preset.name);
    if (!preset.note.empty()) {
        caption += QStringLiteral(" (%1)").arg(QString::fromUtf8(preset.note));
    }
    return caption;
}

void PayTableModel::choosePreset(int index) {
    const PayPreset& preset = presets_[static_cast<std::size_t>(index)];
    table_.row = preset.row;
    // Choosing a published table names the table after it.
    nameTyped_ = false;
    followPays();
}

int PayTableModel::presetIndex() const {
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        if (presets_[i].row == table_.row) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PayTableModel::setName(const std::string& name) {
    table_.name = withoutOuterBlanks(name);
    nameTyped_ = !table_.name.empty();
    followPays();
}

std::string PayTableModel::presetName() const {
    const int preset = presetIndex();
    return preset < 0 ? std::string()
                      : std::string(presets_[static_cast<std::size_t>(preset)].name);
}

void PayTableModel::followPays() {
    if (!nameTyped_) {
        table_.name = presetName();
    }
}

QString PayTableModel::problem() const {
    // The pay's wording is the one of the settings file's and the command
    // line's messages.
    if (!isValidPayRow(gameId_, table_.row)) {
        return QStringLiteral("A pay is out of range (%1).")
            .arg(QString::fromStdString(payRangeText()));
    }
    // The limit is in bytes of UTF-8: a letter outside A to Z takes two to
    // four of them, so forty such letters fit the field but not the name.
    if (table_.name.size() > kMaxCustomNameLength) {
        return QStringLiteral("The name is too long: at most %1 letters A to Z, fewer with "
                              "accents or other scripts.")
            .arg(kMaxCustomNameLength);
    }
    if (!isValidPayName(table_.name)) {
        return QStringLiteral("The name holds a control or format character (a tab, a line "
                              "break, a direction mark, an invisible character).");
    }
    return {};
}

QString PayTableModel::returnText(const PayRowFigures& figures) {
    return QString::asprintf("%.4f %%", figures.returnRate * 100.0);
}

QString PayTableModel::royalText(const PayRowFigures& figures) {
    if (!figures.royalOneIn) {
        return QStringLiteral("never");
    }
    return QStringLiteral("1 in %1").arg(grouped(std::llround(*figures.royalOneIn)));
}

} // namespace vexley
