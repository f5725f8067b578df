/*
 * Splits command lines into options and words, looks up the game and pay table they name, and runs
 * a command's answer over hands from the arguments or from standard input. Parsers return nothing
 * or null and leave their text in a UsageError, which the caller prints, whereas answerHands
 * reports its own errors as it goes. Error text leaves through reportError, which escapes it, so
 * messages can quote arguments and input lines as they came.
 */
#include "tools/analyze/options.h"

#include "engine/card_text.h"
#include "engine/unicode_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>

namespace vexley::analyze {

std::string escapedForTerminal(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const Utf8Char c = readUtf8Char(text);
        // The longest escape, \U with eight digits, is ten characters plus the terminating null.
        char code[16];
        if (!c.valid || c.code < 0x20 || c.code == 0x7F) {
            // Prints the raw byte, since an invalid sequence has no usable code. A newline becomes
            // \x0a, which keeps a message on one line.
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(text.front()));
            escaped += code;
        } else if (c.code == '\\') {
            // Doubled so that a backslash typed in the text, as in a literal "\x1b", cannot be
            // mistaken for an escaped byte.
            escaped += "\\\\";
        } else if (isControlOrFormat(c.code)) {
            std::snprintf(code, sizeof code, c.code > 0xFFFF ? "\\U%08x" : "\\u%04x",
                          static_cast<unsigned>(c.code));
            escaped += code;
        } else {
            escaped += text.substr(0, c.length);
        }
        text.remove_prefix(c.length);
    }
    return escaped;
}

int reportError(CommandIo& io, std::string_view message) {
    io.err << kProgramName << ": " << escapedForTerminal(message) << '\n';
    return kExitUsage;
}

// The view points into the stored value, so it must not outlive this CommandLine. A flag yields an
// empty view, not nullopt: callers test for presence, not for content.
std::optional<std::string_view> CommandLine::option(std::string_view name) const {
    const auto it = options.find(name);
    if (it == options.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<CommandLine> parseCommandLine(std::span<const std::string> args,
                                            std::initializer_list<std::string_view> known,
                                            UsageError& error,
                                            std::initializer_list<std::string_view> flags) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-" || !arg.starts_with('-')) {
            line.words.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        // Without '=', `equals` is npos and substr takes the whole argument.
        const std::string name = arg.substr(0, equals);
        if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
            if (equals != std::string::npos) {
                error.message = "option " + name + " takes no value";
                return std::nullopt;
            }
            if (!line.options.emplace(name, "").second) {
                error.message = "option " + name + " given twice";
                return std::nullopt;
            }
            continue;
        }
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            error.message = "unknown option " + name;
            return std::nullopt;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is the value even when it starts with '-': "--coins -5" gives
            // --coins the value "-5", which its own parser then judges. Advancing `i` keeps the
            // value from being read again as a word or option.
            value = args[++i];
        } else {
            error.message = "option " + name + " needs a value";
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and returns false, which is how a repeated option
        // is noticed.
        if (!line.options.emplace(name, value).second) {
            error.message = "option " + name + " given twice";
            return std::nullopt;
        }
    }
    return line;
}

namespace {

// "a, b or c".
std::string choiceList(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? " or " : ", ";
        }
        text += names[i];
    }
    return text;
}

std::string gameKeys() {
    std::vector<std::string_view> keys;
    for (const GameRules& rules : allGameRules()) {
        keys.push_back(rules.key);
    }
    return choiceList(keys);
}

std::string payTableNames(const GameRules& rules) {
    return choiceList({rules.payTable(false).name, rules.payTable(true).name});
}

} // namespace

// Returns null with `error` filled in both when --game is absent and when its key is unknown;
// either message lists the valid keys.
const GameRules* parseGameOption(const CommandLine& line, UsageError& error) {
    const std::optional<std::string_view> name = line.option("--game");
    if (!name) {
        error.message = "missing --game (" + gameKeys() + ")";
        return nullptr;
    }
    const GameRules* rules = gameRulesByKey(*name);
    if (rules == nullptr) {
        error.message = "unknown game \"" + std::string(*name) + "\" (" + gameKeys() + ")";
    }
    return rules;
}

std::optional<bool> parsePayTableOption(const GameRules& rules, const CommandLine& line,
                                        UsageError& error) {
    const std::optional<std::string_view> payTable = line.option("--paytable");
    if (!payTable) {
        error.message = "missing --paytable (" + payTableNames(rules) + ")";
        return std::nullopt;
    }
    // Tests whether a name matched, not which one: an optional holding false is a valid choice, so
    // callers must not confuse it with nullopt.
    const std::optional<bool> alt = rules.altPayTableNamed(*payTable);
    if (!alt) {
        error.message = "game " + std::string(rules.key) + " has no pay table \"" +
                        std::string(*payTable) + "\" (" + payTableNames(rules) + ")";
    }
    return alt;
}

bool readsStandardInput(const std::vector<std::string>& words) {
    return words.size() == 1 && words.front() == "-";
}

namespace {

// End means that not a single byte was left; a last line cut off by the end of input still counts
// as Line.
enum class LineRead { Line, TooLong, End };

// The next line of `in` without its newline (the last line may lack one).
// A line longer than `limit` bytes is passed over up to its newline, and
// only its first `limit` bytes are ever kept.
LineRead readLine(std::istream& in, std::string& text, std::size_t limit) {
    text.clear();
    // Reading from the buffer directly bypasses the stream's own state handling, so eofbit is set
    // by hand below.
    std::streambuf& buffer = *in.rdbuf();
    using Traits = std::istream::traits_type;
    for (bool any = false;; any = true) {
        const Traits::int_type c = buffer.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(std::ios::eofbit);
            return any ? LineRead::Line : LineRead::End;
        }
        if (Traits::to_char_type(c) == '\n') {
            return LineRead::Line;
        }
        // Checked after the newline, so a line of exactly `limit` bytes still passes: with a limit
        // of 4096, it is byte 4097 that makes it TooLong.
        if (text.size() == limit) {
            // Consumes the newline too, so the next call starts on the following line. If the
            // input ends first, that call returns End.
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return LineRead::TooLong;
        }
        text.push_back(Traits::to_char_type(c));
    }
}

} // namespace

int answerHands(const std::vector<std::string>& words, CommandIo& io, const HandAnswer& answer) {
    if (!readsStandardInput(words)) {
        const auto cards = parseHand(words);
        if (!cards) {
            return reportError(io, cards.error);
        }
        io.out << answer(*cards.value) << '\n';
        return kExitOk;
    }
    // Only errors assign to this, so a good line after a bad one does not reset the status to
    // kExitOk.
    int status = kExitOk;
    std::string text;
    text.reserve(kMaxInputLine);
    // The count advances on `continue` as well, so blank and refused lines are numbered and the
    // reported number matches the input.
    for (long lineNumber = 1;; ++lineNumber) {
        const LineRead read = readLine(io.in, text, kMaxInputLine);
        if (read == LineRead::End) {
            break;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (read == LineRead::TooLong) {
            status = reportError(io, where + "longer than " + std::to_string(kMaxInputLine) +
                                         " characters");
            continue;
        }
        // An empty line passes this test too. The parameter is unsigned char because isspace is
        // undefined for negative values, which bytes above 0x7F can be as plain char.
        if (std::all_of(text.begin(), text.end(),
                        [](unsigned char c) { return std::isspace(c) != 0; })) {
            continue;
        }
        const auto cards = parseHand(std::string_view(text));
        if (!cards) {
            status = reportError(io, where + cards.error);
            continue;
        }
        io.out << answer(*cards.value) << '\n';
    }
    return status;
}

} // namespace vexley::analyze
