#pragma once

// Derived strategy lists kept between runs, one file per game and pay row in
// $XDG_CACHE_HOME/Vexley/ (~/.cache/Vexley/ without it), so a list is
// derived once. A file is used only when it was written for the same game,
// pay row, coins, row limit and version of the derivation; anything else in
// it (a file cut short, edited, from an older version) counts as no file and
// the list is derived again. Files are written whole or not at all: a
// temporary file renamed over the old one.

#include "engine/game_rules.h"
#include "strategy/strategy_derivation.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vexley {

// Raised whenever the hold classes or the search change what a list holds.
inline constexpr int kDerivationVersion = 2;

// The folder of the cache: $XDG_CACHE_HOME/Vexley, else $HOME/.cache/Vexley;
// empty when neither variable is set (nothing is then kept).
std::filesystem::path derivedStrategyCacheFolder();

// The file of a game's pay row in `folder`.
std::filesystem::path derivedStrategyFile(const std::filesystem::path& folder,
                                          const GameRules& rules, const PayTable& pays);

// The text of a list's file, and the list read back from it when the text is
// whole and was written for `rules` and `pays`.
std::string derivedStrategyText(const GameRules& rules, const DerivedStrategy& strategy);
std::optional<DerivedStrategy> parseDerivedStrategy(const std::string& text, const GameRules& rules,
                                                    const PayTable& pays);

std::optional<DerivedStrategy> readCachedStrategy(const std::filesystem::path& folder,
                                                  const GameRules& rules, const PayTable& pays);
// Creates the folder if needed; false when the file could not be written.
bool writeCachedStrategy(const std::filesystem::path& folder, const GameRules& rules,
                         const DerivedStrategy& strategy);

// The cached list of the pay row, or one derived now (and cached); no rows
// when `stop` was set while deriving.
DerivedStrategy cachedOrDerivedStrategy(const GameRules& rules, const PayTable& pays,
                                        const std::function<void(double)>& progress = {},
                                        const std::atomic<bool>* stop = nullptr);

} // namespace vexley
