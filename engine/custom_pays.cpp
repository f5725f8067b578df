#include "engine/custom_pays.h"

#include "engine/game_rules.h"
#include "engine/profile.h"

#include <algorithm>

namespace vexley {

bool isValidPayRow(int gameId, const PayTable& row) {
    const int count = gameRules(gameId).categoryCount();
    for (int c = 0; c < kPayTableSize; ++c) {
        const std::int32_t pay = row[static_cast<std::size_t>(c)];
        const bool paid = c > category::NoWin && c < count;
        if (pay < 0 || pay > kMaxCustomPay || (!paid && pay != 0)) {
            return false;
        }
    }
    return true;
}

bool isValidPayName(std::string_view name) {
    const auto control = [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7F;
    };
    return name.size() <= kMaxCustomNameLength && std::none_of(name.begin(), name.end(), control) &&
           (name.empty() || (name.front() != ' ' && name.back() != ' '));
}

std::string payFigures(int gameId, const PayTable& row) {
    std::string text;
    const int count = gameRules(gameId).categoryCount();
    for (int c = 0; c < count; ++c) {
        if (c > 0) {
            text += ',';
        }
        text += std::to_string(row[static_cast<std::size_t>(c)]);
    }
    return text;
}

PayFiguresRead readPayFigures(int gameId, std::string_view text) {
    const std::vector<std::string_view> pieces = splitNonEmpty(text, ',');
    const bool blank = std::all_of(pieces.begin(), pieces.end(), [](std::string_view piece) {
        return piece.find_first_not_of(' ') == std::string_view::npos;
    });
    if (blank) {
        return {};
    }
    const GameRules& rules = gameRules(gameId);
    const int count = rules.categoryCount();
    const std::string wanted = std::to_string(count) + " pays (no win 0, each category 0 to " +
                               std::to_string(kMaxCustomPay) + ")";
    if (pieces.size() != static_cast<std::size_t>(count)) {
        return {std::nullopt, std::to_string(pieces.size()) + " values where " +
                                  std::string(rules.name()) + " needs " + wanted};
    }
    PayTable row{};
    for (int c = 0; c < count; ++c) {
        const std::optional<std::int32_t> pay =
            parseProfileInteger(pieces[static_cast<std::size_t>(c)]);
        if (!pay) {
            return {std::nullopt, "\"" + std::string(pieces[static_cast<std::size_t>(c)]) +
                                      "\" is not a number; " + std::string(rules.name()) +
                                      " needs " + wanted};
        }
        row[static_cast<std::size_t>(c)] = *pay;
    }
    if (!isValidPayRow(gameId, row)) {
        return {std::nullopt,
                "a pay is out of range; " + std::string(rules.name()) + " needs " + wanted};
    }
    return {row, {}};
}

PayTable payRowInForce(int gameId, bool altPayTable, const std::optional<CustomPays>& custom) {
    return custom ? custom->row : payTableFor(gameId, altPayTable);
}

std::string payRowName(int gameId, bool altPayTable, const std::optional<CustomPays>& custom) {
    if (!custom) {
        return std::string(payTableName(gameId, altPayTable));
    }
    return custom->name.empty() ? payFigures(gameId, custom->row) : custom->name;
}

std::optional<bool> namedTableWithPays(int gameId, const PayTable& row) {
    for (const bool alt : {false, true}) {
        if (payTableFor(gameId, alt) == row) {
            return alt;
        }
    }
    return std::nullopt;
}

} // namespace vexley
