#include "strategy/derived_strategy_cache.h"

#include "strategy/class_families.h"
#include "strategy/hold_class_index.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexley {
namespace {

constexpr std::string_view kMagic = "vexley-derived-strategy";
constexpr std::size_t kMaxFileSize = 64 * 1024;

std::string paysText(const PayTable& pays) {
    std::string text;
    for (std::size_t c = 0; c < pays.size(); ++c) {
        if (c > 0) {
            text += ',';
        }
        text += std::to_string(pays[c]);
    }
    return text;
}

// A double written so that it reads back to the same value.
std::string exact(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> readDouble(std::string_view text) {
    double value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

std::string headerLine(const GameRules& rules, const PayTable& pays) {
    return std::string(kMagic) + '\t' + std::to_string(kDerivationVersion) + '\t' +
           std::string(rules.key) + '\t' + paysText(pays) + '\t' +
           std::to_string(kDerivationCoins) + '\t' + std::to_string(DerivationOptions{}.maxRows);
}

// Whether `classes` make a row of a list of the game: each one of its hold
// classes and on no row before (`seen` keeps them), all of one family, as
// the derivation joins classes into rows. Only then is the row named: the
// naming takes classes of one family.
bool rowOfTheGame(const std::vector<std::string>& classes, const HoldClassIndex& index,
                  std::vector<bool>& seen) {
    if (classes.empty()) {
        return false;
    }
    for (const std::string& name : classes) {
        const int number = index.numberOf(name);
        if (number < 0 || seen[static_cast<std::size_t>(number)]) {
            return false;
        }
        seen[static_cast<std::size_t>(number)] = true;
    }
    const std::string family = classFamily(classes.front());
    return std::all_of(classes.begin() + 1, classes.end(),
                       [&family](const std::string& name) { return classFamily(name) == family; });
}

// The whole text of the file at `path` when it is a regular file of at most
// `limit` bytes. Opened without waiting (a pipe with no writer, a device)
// and looked at before anything is read, so nothing but a regular file is
// ever read.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string buffer(limit + 1, '\0');
        std::size_t size = 0;
        bool good = true;
        while (size < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + size, buffer.size() - size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                good = n == 0;
                break;
            }
            size += static_cast<std::size_t>(n);
        }
        if (good && size <= limit) {
            buffer.resize(size);
            text = std::move(buffer);
        }
    }
    ::close(fd);
    return text;
}

// Equal to within 1e-9 of the larger: far below any figure a person would
// edit, far above the last bit of two countings of one list.
bool sameFigure(double stated, double counted) {
    return std::abs(stated - counted) <= 1e-9 * std::max(std::abs(stated), std::abs(counted));
}

} // namespace

std::filesystem::path derivedStrategyCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // XDG_CACHE_HOME counts only when it is an absolute path; a relative one
    // is ignored, as desktop programs do.
    if (cache != nullptr && cache[0] == '/') {
        return std::filesystem::path(cache) / "Vexley";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".cache" / "Vexley";
    }
    return {};
}

std::filesystem::path derivedStrategyFile(const std::filesystem::path& folder,
                                          const GameRules& rules, const PayTable& pays) {
    std::string name = "strategy-";
    name += rules.key;
    for (const std::int32_t pay : pays) {
        name += '-';
        name += std::to_string(pay);
    }
    return folder / (name + ".txt");
}

std::string derivedStrategyText(const GameRules& rules, const DerivedStrategy& strategy) {
    std::string text = headerLine(rules, strategy.pays) + '\n';
    text += "return\t" + exact(strategy.listReturn) + '\t' + exact(strategy.perfectReturn) + '\n';
    for (const DerivedRow& row : strategy.rows) {
        text += "row\t" + exact(row.value) + '\t' + exact(row.share);
        for (const std::string& name : row.classes) {
            text += '\t' + name;
        }
        text += '\n';
    }
    text += "end\n";
    return text;
}

std::optional<DerivedStrategy> parseDerivedStrategy(const std::string& text, const GameRules& rules,
                                                    const PayTable& pays) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != headerLine(rules, pays)) {
        return std::nullopt;
    }
    DerivedStrategy strategy;
    strategy.gameId = rules.id;
    strategy.pays = pays;
    if (!std::getline(lines, line)) {
        return std::nullopt;
    }
    const auto returns = splitTabs(line);
    if (returns.size() != 3 || returns[0] != "return") {
        return std::nullopt;
    }
    const auto listReturn = readDouble(returns[1]);
    const auto perfectReturn = readDouble(returns[2]);
    if (!listReturn || !perfectReturn) {
        return std::nullopt;
    }
    strategy.listReturn = *listReturn;
    strategy.perfectReturn = *perfectReturn;
    const HoldClassIndex& index = HoldClassIndex::of(rules);
    std::vector<bool> seen(static_cast<std::size_t>(index.classCount()), false);
    bool ended = false;
    while (std::getline(lines, line)) {
        if (ended) {
            return std::nullopt; // nothing may follow the end
        }
        if (line == "end") {
            ended = true;
            continue;
        }
        const auto fields = splitTabs(line);
        if (fields.size() < 4 || fields[0] != "row") {
            return std::nullopt;
        }
        DerivedRow row;
        const auto value = readDouble(fields[1]);
        const auto share = readDouble(fields[2]);
        if (!value || !share) {
            return std::nullopt;
        }
        row.value = *value;
        row.share = *share;
        for (std::size_t i = 3; i < fields.size(); ++i) {
            row.classes.emplace_back(fields[i]);
        }
        if (!rowOfTheGame(row.classes, index, seen)) {
            return std::nullopt;
        }
        row.name = rowName(row.classes);
        strategy.rows.push_back(std::move(row));
        if (static_cast<int>(strategy.rows.size()) > DerivationOptions{}.maxRows) {
            return std::nullopt;
        }
    }
    // Every list ends with the row that every deal contains.
    if (!ended || strategy.rows.empty() || strategy.rows.back().classes.back() != "Redraw") {
        return std::nullopt;
    }
    return strategy;
}

FigureCheck checkStrategyFigures(const GameRules& rules, const DerivedStrategy& strategy,
                                 const DerivationOptions& options) {
    DerivationOptions counting;
    counting.dealStep = options.dealStep;
    counting.threads = options.threads;
    counting.stop = options.stop;
    const DerivedStrategy counted =
        valueStrategyList(rules, strategy.pays, strategy.rows, counting);
    if (options.stop != nullptr && options.stop->load(std::memory_order_relaxed)) {
        return FigureCheck::Stopped;
    }
    if (counted.rows.size() != strategy.rows.size() || strategy.rows.empty() ||
        !sameFigure(strategy.listReturn, counted.listReturn) ||
        !sameFigure(strategy.perfectReturn, counted.perfectReturn)) {
        return FigureCheck::Wrong;
    }
    for (std::size_t r = 0; r < strategy.rows.size(); ++r) {
        if (!sameFigure(strategy.rows[r].value, counted.rows[r].value) ||
            !sameFigure(strategy.rows[r].share, counted.rows[r].share)) {
            return FigureCheck::Wrong;
        }
    }
    return FigureCheck::Sound;
}

std::optional<DerivedStrategy> readCachedStrategy(const std::filesystem::path& folder,
                                                  const GameRules& rules, const PayTable& pays) {
    if (folder.empty()) {
        return std::nullopt;
    }
    const auto text = readRegularFile(derivedStrategyFile(folder, rules, pays), kMaxFileSize);
    if (!text) {
        return std::nullopt;
    }
    return parseDerivedStrategy(*text, rules, pays);
}

bool writeCachedStrategy(const std::filesystem::path& folder, const GameRules& rules,
                         const DerivedStrategy& strategy) {
    if (folder.empty()) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return false;
    }
    const std::filesystem::path target = derivedStrategyFile(folder, rules, strategy.pays);
    std::string temporary = (folder / (target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    const std::string text = derivedStrategyText(rules, strategy);
    std::size_t written = 0;
    bool good = true;
    while (good && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        good = n > 0;
        written += good ? static_cast<std::size_t>(n) : 0;
    }
    good = good && ::fsync(fd) == 0;
    good = ::close(fd) == 0 && good;
    if (good) {
        std::filesystem::rename(temporary, target, error);
        good = !error;
    }
    if (!good) {
        std::filesystem::remove(temporary, error);
    }
    return good;
}

DerivedStrategy cachedOrDerivedStrategy(const GameRules& rules, const PayTable& pays,
                                        const std::function<void(double)>& progress,
                                        const std::atomic<bool>* stop) {
    const std::filesystem::path folder = derivedStrategyCacheFolder();
    if (auto cached = readCachedStrategy(folder, rules, pays)) {
        // The list is followed only once its figures are counted again over
        // every deal: 0.85 s for Jacks or Better 9/6 and 0.94 s for Deuces
        // Wild 3/2 (bench-derive BM_CheckCachedList, the hold classes already
        // indexed, in the sanitizer build on two busy cores, where deriving
        // the list takes about 4 s). It runs on the caller's thread, the
        // list's own thread in the game, and ends early when `stop` is set.
        DerivationOptions checking;
        checking.stop = stop;
        switch (checkStrategyFigures(rules, *cached, checking)) {
        case FigureCheck::Sound:
            if (progress) {
                progress(1.0);
            }
            return std::move(*cached);
        case FigureCheck::Stopped:
            return {};
        case FigureCheck::Wrong:
            break; // derived again, and the file replaced
        }
    }
    DerivationOptions options;
    options.progress = progress;
    options.stop = stop;
    DerivedStrategy derived = deriveStrategy(rules, pays, options);
    if (!derived.rows.empty()) {
        writeCachedStrategy(folder, rules, derived);
    }
    return derived;
}

} // namespace vexley
