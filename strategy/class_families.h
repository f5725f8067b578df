#pragma once

// Hold classes of one family ("Four Aces", "Four 2-4", "Four 5-K"; "AKQ",
// "AKJ"; "4 ST, Open, 3 Hi Cards", "4 ST, Open, 2 Hi Cards") that follow one
// another in a strategy list read as one row, in the style of "KQ9s, KJ9s":
// the row holds its first class the deal contains, in the order given.

#include <string>
#include <vector>

namespace vexley {

// The family of a class name; names of one family may share a row.
std::string classFamily(const std::string& className);

// The name of a row of classes of one family, in list order:
// "Four Aces, 2-4, 5-K", "AKQ, AKJ, AQJ", "4 ST, Open, 3/2 Hi Cards".
std::string rowName(const std::vector<std::string>& classNames);

} // namespace vexley
