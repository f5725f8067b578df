#include "settings/ini_document.h"

#include <algorithm>

namespace vexley {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool isComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    const std::string_view trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(trimmed.substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt for comments and other lines.
std::optional<std::string_view> keyName(std::string_view line) {
    const std::string_view trimmed = trim(line);
    if (trimmed.empty() || isComment(trimmed) || trimmed.front() == '[') {
        return std::nullopt;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(line.substr(0, equals));
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
    if (text.starts_with(kUtf8Bom)) {
        bom_ = kUtf8Bom;
        text.remove_prefix(kUtf8Bom.size());
    }
    // One allocation for the lines rather than one per doubling: a file of
    // thousands of short lines is read as quickly as a few long ones.
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view content;
        std::string_view ending;
        if (newline == std::string_view::npos) {
            // A last line cut short after its "\r" (a CRLF file that lost
            // its final "\n") keeps the "\r" as its ending, not in its
            // value, so the value reads the same before and after a write
            // completes the ending.
            content = text;
            if (content.ends_with('\r')) {
                content.remove_suffix(1);
                ending = "\r";
            }
            text = {};
        } else {
            content = text.substr(0, newline);
            ending = "\n";
            if (content.ends_with('\r')) {
                content.remove_suffix(1);
                ending = "\r\n";
            }
            text.remove_prefix(newline + 1);
        }
        Line line{std::string(content), std::string(ending)};
        lines_.push_back(std::move(line));
    }
}

std::optional<IniDocument::SectionSpan> IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i].content);
        if (!name || !equalNoCase(*name, section)) {
            continue;
        }
        SectionSpan span{i, i + 1, i};
        while (span.end < lines_.size() && !sectionName(lines_[span.end].content)) {
            if (keyName(lines_[span.end].content)) {
                span.lastKey = span.end;
            }
            ++span.end;
        }
        return span;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const SectionSpan& span,
                                                std::string_view key) const {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto name = keyName(lines_[i].content);
        if (name && equalNoCase(*name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const auto span = findSection(section);
    if (!span) {
        return std::nullopt;
    }
    const auto line = findKey(*span, key);
    if (!line) {
        return std::nullopt;
    }
    const std::string_view content = lines_[*line].content;
    return std::string(unquote(trim(content.substr(content.find('=') + 1))));
}

void IniDocument::completeEnding(Line& line, const std::string& ending) {
    // An unterminated line before a new one needs its ending now; one cut
    // short after its "\r" gets the "\n" it lost.
    if (line.ending.empty()) {
        line.ending = ending;
    } else if (line.ending == "\r") {
        line.ending = "\r\n";
    }
}

std::string IniDocument::newLineEnding() const {
    return (!lines_.empty() && lines_.front().ending == "\r\n") ? "\r\n" : "\n";
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string ending = newLineEnding();
    const auto span = findSection(section);
    if (span) {
        if (const auto line = findKey(*span, key)) {
            // Keep the key exactly as the file spells it; replace what follows "=".
            std::string& content = lines_[*line].content;
            content.erase(content.find('=') + 1);
            content += value;
            return;
        }
        completeEnding(lines_[span->lastKey], ending);
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(span->lastKey + 1),
                      Line{std::string(key) + "=" + std::string(value), ending});
        return;
    }
    if (!lines_.empty()) {
        completeEnding(lines_.back(), ending);
        if (!trim(lines_.back().content).empty()) {
            lines_.push_back(Line{"", ending});
        }
    }
    // Appended piece by piece: GCC 12 sees a false overlap in "[" + name.
    std::string header = "[";
    header.append(section).append("]");
    lines_.push_back(Line{std::move(header), ending});
    lines_.push_back(Line{std::string(key) + "=" + std::string(value), ending});
}

std::string IniDocument::text() const {
    std::string result = bom_;
    for (const Line& line : lines_) {
        result += line.content;
        result += line.ending;
    }
    return result;
}

} // namespace vexley
