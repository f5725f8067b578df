#include "strategy/derived_strategy_cache.h"

#include "strategy/class_families.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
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
            if (fields[i].empty()) {
                return std::nullopt;
            }
            row.classes.emplace_back(fields[i]);
        }
        row.name = rowName(row.classes);
        strategy.rows.push_back(std::move(row));
    }
    // Every list ends with the row that every deal contains.
    if (!ended || strategy.rows.empty() || strategy.rows.back().classes.back() != "Redraw" ||
        static_cast<int>(strategy.rows.size()) > DerivationOptions{}.maxRows) {
        return std::nullopt;
    }
    return strategy;
}

std::optional<DerivedStrategy> readCachedStrategy(const std::filesystem::path& folder,
                                                  const GameRules& rules, const PayTable& pays) {
    if (folder.empty()) {
        return std::nullopt;
    }
    std::ifstream file(derivedStrategyFile(folder, rules, pays), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string text(kMaxFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    const auto size = static_cast<std::size_t>(file.gcount());
    if (size > kMaxFileSize) {
        return std::nullopt;
    }
    text.resize(size);
    return parseDerivedStrategy(text, rules, pays);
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
        if (progress) {
            progress(1.0);
        }
        return *cached;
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
