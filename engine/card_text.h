#pragma once

// Two-character card text for the command-line tool: rank A 2 3 4 5 6 7 8 9 T
// J Q K (also "10") and suit h d c s, either case ("Ah", "td", "10S").

#include "engine/card.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexley {

// "Ah", "Td", "Ks": upper-case rank, lower-case suit.
std::string cardText(Card card);

// Five cards separated by single blanks.
std::string handText(const std::array<Card, kHandSize>& cards);

// The cards of a dealt hand that `mask` holds (bit i = position i), as
// "Kh Ks Kc Kd", or "nothing" when every card is drawn again.
std::string heldCardsText(const std::array<Card, kHandSize>& dealt, unsigned mask);

// A parse result: the value, or a message naming the problem.
template <typename T> struct Parsed {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
};

// One card; an error for anything that is not a rank and a suit.
Parsed<Card> parseCard(std::string_view text);

// Exactly five different cards, one per word.
Parsed<std::array<Card, kHandSize>> parseHand(const std::vector<std::string>& words);

// Five cards in one string, separated by blanks or commas.
Parsed<std::array<Card, kHandSize>> parseHand(std::string_view text);

} // namespace vexley
