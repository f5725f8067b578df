/*
 * Turns card codes into short text and typed text back into codes. Both directions use the same
 * two letter strings, in which a letter's place is its rank or suit index. Parsing goes from the
 * whole hand to words, from a word to rank and suit, and stops at the first problem, whose message
 * is passed up in the Parsed result.
 */
#include "engine/card_text.h"

#include <cctype>

namespace vexley {

namespace {

// The order has to follow the indices in card.h, Ace = 0 to King = 12 and Hearts = 0 to Spades =
// 3.
constexpr std::string_view kRankLetters = "A23456789TJQK";
constexpr std::string_view kSuitLetters = "hdcs";

char lower(char c) {
    // The cast is needed because tolower is undefined for a negative char other than EOF.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::optional<int> rankFromText(std::string_view text) {
    // The only rank of two characters, so it is handled before the length test.
    if (text == "10") {
        return rank::Ten;
    }
    if (text.size() != 1) {
        return std::nullopt;
    }
    const auto at = kRankLetters.find(upper(text[0]));
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(at);
}

std::optional<int> suitFromText(char c) {
    const auto at = kSuitLetters.find(lower(c));
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<int>(at);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal
// added in front of a temporary string.
std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

} // namespace

std::string cardText(Card card) {
    if (!isValidCard(card)) {
        return "??";
    }
    // The braces make a string of these two characters.
    return {kRankLetters[rankOf(card)], kSuitLetters[suitOf(card)]};
}

std::string handText(const std::array<Card, kHandSize>& cards) {
    std::string text;
    for (int j = 0; j < kHandSize; ++j) {
        if (j > 0) {
            text += ' ';
        }
        text += cardText(cards[j]);
    }
    return text;
}

std::string heldCardsText(const std::array<Card, kHandSize>& dealt, unsigned mask) {
    std::string text;
    for (int j = 0; j < kHandSize; ++j) {
        // Bit j stands for position j: mask 18 (binary 10010) shows the cards at positions 1 and
        // 4. Bits above the fifth are ignored.
        if (((mask >> j) & 1u) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += cardText(dealt[static_cast<std::size_t>(j)]);
    }
    return text.empty() ? std::string("nothing") : text;
}

Parsed<Card> parseCard(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) {
        return {std::nullopt, "unknown card " + quoted(text) +
                                  ": expected a rank (A 2-9 T J Q K) and a suit (h d c s)"};
    }
    // The last character is the suit and whatever precedes it the rank, so "10S" splits into "10"
    // and "S".
    const auto rankIndex = rankFromText(text.substr(0, text.size() - 1));
    if (!rankIndex) {
        return {std::nullopt, "unknown card " + quoted(text) + ": bad rank " +
                                  quoted(text.substr(0, text.size() - 1))};
    }
    const auto suitIndex = suitFromText(text.back());
    if (!suitIndex) {
        return {std::nullopt, "unknown card " + quoted(text) + ": bad suit " +
                                  quoted(text.substr(text.size() - 1))};
    }
    // "Td" gives rank 9 and suit 1: (360 + 13) mod 52 = 9.
    return {makeCard(*rankIndex, *suitIndex), {}};
}

Parsed<std::array<Card, kHandSize>> parseHand(const std::vector<std::string>& words) {
    if (words.size() != static_cast<std::size_t>(kHandSize)) {
        return {std::nullopt, "expected five cards, got " + std::to_string(words.size())};
    }
    std::array<Card, kHandSize> cards{};
    for (int j = 0; j < kHandSize; ++j) {
        const Parsed<Card> card = parseCard(words[j]);
        if (!card) {
            return {std::nullopt, card.error};
        }
        for (int k = 0; k < j; ++k) {
            // Codes are compared, not words, so "Th" and "10h" count as the same card.
            if (cards[k] == *card.value) {
                return {std::nullopt, "duplicated card " + cardText(*card.value)};
            }
        }
        cards[j] = *card.value;
    }
    return {cards, {}};
}

Parsed<std::array<Card, kHandSize>> parseHand(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            // Runs of separators, such as a comma and a blank, add no empty words.
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    // The last word has no separator behind it and is stored here.
    if (!word.empty()) {
        words.push_back(word);
    }
    return parseHand(words);
}

} // namespace vexley
