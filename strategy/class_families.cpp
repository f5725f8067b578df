/*
 * Sorts hold class names into families by the wording of the name alone, and joins the names of
 * one family into a single row title. Both jobs first split off the deuces prefix, so it stays
 * part of the family and appears once in a title. The title code relies on its names sharing a
 * family, so a change to the family rules must keep the two in step.
 */
#include "strategy/class_families.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vexley {
namespace {

// "2 Deuces: " and the rest of the name.
std::pair<std::string, std::string> splitDeuces(const std::string& name) {
    const auto colon = name.find(": ");
    if (colon == std::string::npos) {
        return {"", name};
    }
    return {name.substr(0, colon + 2), name.substr(colon + 2)};
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, which then compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// Names that list the cards held: "AKQ", "QJs", "KQ, KJ", "AKs, AQs, AJs".
bool namesCards(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::string_view("AKQJT98765432s, ").find(c) != std::string_view::npos;
    });
}

// The "Hi" part that ends a draw's name: ", 2 Hi" or ", 3 Hi Cards".
std::size_t hiPart(std::string_view name) {
    const auto comma = name.rfind(", ");
    if (comma == std::string_view::npos || name.find(" Hi", comma) == std::string_view::npos) {
        return std::string_view::npos;
    }
    return comma;
}

} // namespace

std::string classFamily(const std::string& className) {
    const auto [deuces, rest] = splitDeuces(className);
    for (const std::string_view word : {"Pat ", "Four ", "Three "}) {
        if (startsWith(rest, word)) {
            return deuces + std::string(word);
        }
    }
    // "Two Pair" falls through to the last return and is a family of its own.
    if (rest.find("Pair") != std::string::npos && rest != "Two Pair") {
        return deuces + "Pair";
    }
    if (namesCards(rest)) {
        // The first group stands for the whole name: "AKs, AQs, AJs" gives "AKs", 3 characters
        // less the 's', so "cards 2s"; "AKQ" gives "cards 3".
        const auto firstGroup = rest.substr(0, rest.find(','));
        const bool suited = firstGroup.back() == 's';
        return deuces + "cards " + std::to_string(firstGroup.size() - (suited ? 1 : 0)) +
               (suited ? "s" : "");
    }
    if (rest == "Ace" || rest == "King" || rest == "Queen" || rest == "Jack") {
        return deuces + "single";
    }
    if (const auto hi = hiPart(rest); hi != std::string::npos) {
        return deuces + rest.substr(0, hi) + " Hi";
    }
    return className;
}

// The list must not be empty, since front() is read below.
std::string rowName(const std::vector<std::string>& classNames) {
    if (classNames.size() == 1) {
        return classNames.front();
    }
    const auto [deuces, first] = splitDeuces(classNames.front());
    // Draws that differ by their high cards: "4 ST, Open, 3/2 Hi Cards".
    if (const auto hi = hiPart(first); hi != std::string::npos) {
        std::string counts;
        for (const auto& name : classNames) {
            const auto rest = splitDeuces(name).second;
            if (!counts.empty()) {
                counts += '/';
            }
            // One family means the same text before the last comma, so the first name's offset
            // fits every name. In "4 ST, Open, 3 Hi Cards" hi is 10, and the count "3" runs from
            // 12 to the space at 13.
            counts += rest.substr(hi + 2, rest.find(' ', hi + 2) - hi - 2);
        }
        auto unit = first.substr(first.find(' ', hi + 2));
        if (unit == " Hi Card") {
            unit = " Hi Cards"; // counts of more than one card among them
        }
        return deuces + first.substr(0, hi + 2) + counts + unit;
    }
    // Made hands and fours or threes by group: "Pat Flush, Straight".
    for (const std::string_view word : {"Pat ", "Four ", "Three "}) {
        if (startsWith(first, word)) {
            std::string name = deuces + std::string(word);
            for (std::size_t i = 0; i < classNames.size(); ++i) {
                if (i > 0) {
                    name += ", ";
                }
                // The shared word is already in the title, so each name adds only what follows it.
                name += splitDeuces(classNames[i]).second.substr(word.size());
            }
            return name;
        }
    }
    std::string name = deuces;
    for (std::size_t i = 0; i < classNames.size(); ++i) {
        if (i > 0) {
            name += ", ";
        }
        name += splitDeuces(classNames[i]).second;
    }
    return name;
}

} // namespace vexley
