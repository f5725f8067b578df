#pragma once

// Derived strategy lists kept between runs, one file per game and pay row in
// $XDG_CACHE_HOME/Vexley/ (~/.cache/Vexley/ without it), so a list is
// derived once. A file is only a shortcut, never trusted as it stands: it is
// read only when it is a regular file, its list is used only when it was
// written for the same game, pay row, coins, row limit and version of the
// derivation, its rows are rows of the game's hold classes, and its figures
// (returns, rows' values and shares) are those its rows give when counted
// again over every deal. Anything else (a file cut short, edited, from an
// older version, a pipe in its place) counts as no file: the list is
// derived again and the file replaced. Files are written whole or not at
// all: a temporary file renamed over the old one.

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
// whole, was written for `rules` and `pays`, and its rows are rows of the
// game as the derivation makes them: every class one of the game's hold
// classes (HoldClassIndex, built on first use), none twice, the classes of a
// row of one family, the last class "Redraw", no more rows than the limit.
// The figures are read as written; checkStrategyFigures checks them.
std::string derivedStrategyText(const GameRules& rules, const DerivedStrategy& strategy);
std::optional<DerivedStrategy> parseDerivedStrategy(const std::string& text, const GameRules& rules,
                                                    const PayTable& pays);

enum class FigureCheck {
    Sound,   // the figures are those of the rows
    Wrong,   // some figure is not, or the rows cannot play every deal
    Stopped, // `stop` was set before the check was done
};

// Whether the list's returns and each row's value and share are what its
// rows give, counted again by valueStrategyList over the deals of
// options.dealStep (stop as there; no progress is reported). Equal to 1e-9
// of the figure, so any edited figure fails; the counting is in whole
// numbers, so a list's own figures come out the same to the last bit.
FigureCheck checkStrategyFigures(const GameRules& rules, const DerivedStrategy& strategy,
                                 const DerivationOptions& options = {});

// The list of the file, as parseDerivedStrategy reads it (its figures not
// checked). Only a regular file is read: the file is opened without
// waiting, so a pipe or a device in its place is never waited on, and
// counts as no file, as does a directory.
std::optional<DerivedStrategy> readCachedStrategy(const std::filesystem::path& folder,
                                                  const GameRules& rules, const PayTable& pays);
// Creates the folder if needed, and replaces whatever non-directory is at
// the file's place (a pipe too); false when the file could not be written.
bool writeCachedStrategy(const std::filesystem::path& folder, const GameRules& rules,
                         const DerivedStrategy& strategy);

// The cached list of the pay row once its figures check out, or one derived
// now (and cached over the file); no rows when `stop` was set while checking
// or deriving. Progress is reported while deriving; a list from the cache
// reports 1 only, when it is ready.
DerivedStrategy cachedOrDerivedStrategy(const GameRules& rules, const PayTable& pays,
                                        const std::function<void(double)>& progress = {},
                                        const std::atomic<bool>* stop = nullptr);

} // namespace vexley
