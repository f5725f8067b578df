#include "history/round_journal.h"

#include "engine/game_catalogue.h"
#include "history/playable_bets.h"
#include "settings/atomic_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vexley {

namespace {

// A journal holds the rounds of one lock at most; a file beyond this is not
// the game's and is not read.
constexpr qint64 kLargestJournal = 64 * 1024 * 1024;

// Marks the player's own pay table after a round's figures.
constexpr std::string_view kCustomPaysMark = "custom";

// The first word of a sealed line, and the length of a seal.
constexpr std::string_view kSealedMark = "j2";
constexpr std::size_t kSealLength = 32;

// The largest bank a line can hold: the bank's own limit.
constexpr std::int64_t kLargestBank = std::numeric_limits<std::int32_t>::max();

std::string sealOfText(std::string_view text) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                 QCryptographicHash::Sha256);
    return digest.toHex().left(static_cast<qsizetype>(kSealLength)).toStdString();
}

// Opens `path` for appending without blocking; -1 unless it is (or has
// just been created as) a plain file.
int openForAppend(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Appends `text` with one write, flushed to the disk, so that a kill leaves
// it whole or absent.
bool appendWhole(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = openForAppend(path);
    if (fd < 0) {
        return false;
    }
    ssize_t written = -1;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    const bool whole = written == static_cast<ssize_t>(text.size()) && ::fdatasync(fd) == 0;
    ::close(fd);
    return whole;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

template <typename Cards> void putCards(std::ostringstream& out, const Cards& cards) {
    for (const Card card : cards) {
        out << ' ' << card;
    }
}

template <typename Cards> bool getCards(std::istringstream& in, Cards& cards) {
    for (Card& card : cards) {
        if (!(in >> card) || !isValidCard(card)) {
            return false;
        }
    }
    return true;
}

std::string roundText(const JournalRound& entry) {
    const RoundRecord& r = entry.round;
    std::ostringstream out;
    out << entry.settled.serial << ' ' << r.playedAtMs << ' ' << r.session << ' ' << r.gameId << ' '
        << (r.altPayTable ? 1 : 0);
    for (const int bet : r.bets) {
        out << ' ' << bet;
    }
    out << ' ' << r.creditCents;
    putCards(out, r.dealt);
    out << ' ' << r.heldMask << ' ' << r.advisedMask << ' ' << r.bestMask << ' '
        << number(r.ownExpected) << ' ' << number(r.bestExpected) << ' ' << number(r.variance);
    for (const auto& final : r.finals) {
        putCards(out, final);
    }
    out << ' ' << r.win;
    // The player's own table, when the round was played with one: its pays,
    // then its name to the end of the line (a name has no line breaks).
    if (r.customPays) {
        out << ' ' << kCustomPaysMark << ' ' << payFigures(r.gameId, r.customPays->row) << ' '
            << r.customPays->name;
    }
    return out.str();
}

std::optional<JournalRound> parseRoundText(std::string_view line) {
    std::istringstream in{std::string(line)};
    JournalRound entry;
    RoundRecord& r = entry.round;
    int alt = 0;
    bool read =
        static_cast<bool>(in >> entry.settled.serial >> r.playedAtMs >> r.session >> r.gameId >>
                          alt >> r.bets[0] >> r.bets[1] >> r.bets[2] >> r.creditCents);
    read = read && getCards(in, r.dealt);
    read = read && static_cast<bool>(in >> r.heldMask >> r.advisedMask >> r.bestMask >>
                                     r.ownExpected >> r.bestExpected >> r.variance);
    for (auto& final : r.finals) {
        read = read && getCards(in, final);
    }
    read = read && static_cast<bool>(in >> r.win);
    // Only a round the game could have played: a line is outside input.
    constexpr unsigned kHolds = 1u << kHandSize;
    const bool betsInRange = handBetsInRange(r.bets);
    if (!read || (alt != 0 && alt != 1) || !isValidGameId(r.gameId) || !betsInRange ||
        r.totalBet() == 0 || r.heldMask >= kHolds || r.advisedMask >= kHolds ||
        r.bestMask >= kHolds || r.win < 0 || entry.settled.serial < 0) {
        return std::nullopt;
    }
    r.altPayTable = alt == 1;
    std::string mark;
    if (!(in >> mark)) {
        return entry; // a named table
    }
    std::string pays;
    if (mark != kCustomPaysMark || !(in >> pays)) {
        return std::nullopt;
    }
    std::string name;
    std::getline(in, name);
    if (!name.empty() && name.front() == ' ') {
        name.erase(0, 1);
    }
    const PayFiguresRead figures = readPayFigures(r.gameId, pays);
    if (!figures.row) {
        return std::nullopt;
    }
    // A name the game no longer takes (kept by an older version) is left
    // out; the round stays.
    r.customPays = CustomPays{*figures.row, isValidPayName(name) ? name : std::string()};
    return entry;
}

// What follows the seal of a sealed line: everything the seal covers.
std::string sealedText(const JournalRound& entry) {
    const RoundSettlement& settled = entry.settled;
    return (settled.sealBefore.empty() ? std::string("-") : settled.sealBefore) + ' ' +
           std::to_string(settled.bankBefore) + ' ' + std::to_string(settled.bankAfter) + ' ' +
           roundText(entry);
}

} // namespace

std::string journalLine(const JournalRound& entry) {
    const std::string text = sealedText(entry);
    return std::string(kSealedMark) + ' ' + sealOfText(text) + ' ' + text;
}

std::string sealOf(const JournalRound& entry) {
    return sealOfText(sealedText(entry));
}

bool isSeal(std::string_view text) {
    return text.size() == kSealLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<JournalRound> parseJournalLine(std::string_view line) {
    const std::string sealedPrefix = std::string(kSealedMark) + ' ';
    if (!line.starts_with(sealedPrefix)) {
        return parseRoundText(line); // the older form
    }
    line.remove_prefix(sealedPrefix.size());
    const std::string_view seal = line.substr(0, kSealLength);
    if (!isSeal(seal) || line.size() <= kSealLength || line[kSealLength] != ' ') {
        return std::nullopt;
    }
    const std::string_view text = line.substr(kSealLength + 1);
    if (sealOfText(text) != seal) {
        return std::nullopt; // damaged or edited
    }
    // The seal before, both banks, then the round.
    std::istringstream in{std::string(text)};
    std::string before;
    std::int64_t bankBefore = -1;
    std::int64_t bankAfter = -1;
    if (!(in >> before >> bankBefore >> bankAfter) || (before != "-" && !isSeal(before)) ||
        bankBefore < 0 || bankAfter < 0 || bankBefore > kLargestBank || bankAfter > kLargestBank) {
        return std::nullopt;
    }
    const auto rest = static_cast<std::size_t>(in.tellg());
    if (rest >= text.size() || text[rest] != ' ') {
        return std::nullopt;
    }
    std::optional<JournalRound> entry = parseRoundText(text.substr(rest + 1));
    if (!entry) {
        return std::nullopt;
    }
    entry->settled.bankBefore = bankBefore;
    entry->settled.bankAfter = bankAfter;
    entry->settled.sealBefore = before == "-" ? std::string() : before;
    entry->seal = std::string(seal);
    return entry;
}

RoundJournal::RoundJournal(const QString& historyPath)
    : path_(historyPath + QStringLiteral(".pending")),
      asidePath_(historyPath + QStringLiteral(".pending.set-aside")) {}

bool RoundJournal::append(const JournalRound& entry) const {
    return appendWhole(path_, journalLine(entry) + '\n');
}

RoundJournal::Contents RoundJournal::load() const {
    Contents contents;
    std::optional<std::string> text;
    try {
        text = readWholeFile(QFile::encodeName(path_).toStdString(), kLargestJournal);
    } catch (const std::filesystem::filesystem_error& error) {
        const int code = error.code().value();
        contents.problem = code == EFBIG                      ? "it is too large to be the game's"
                           : code == EINVAL || code == EISDIR ? "it is not a plain file"
                                                              : error.code().message();
        return contents;
    }
    if (!text) {
        return contents;
    }
    std::string_view rest(*text);
    // Each line ends with its line break; what follows the last one is a
    // line cut short by a kill and never counted.
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (!line.empty()) {
            contents.lines.push_back({std::string(line), parseJournalLine(line)});
        }
    }
    return contents;
}

bool RoundJournal::rewrite(const std::vector<JournalRound>& entries) const {
    const std::string path = QFile::encodeName(path_).toStdString();
    if (entries.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        return !error;
    }
    std::string text;
    for (const JournalRound& entry : entries) {
        text += journalLine(entry) + '\n';
    }
    try {
        // The journal is the game's own file: a link in its place is
        // replaced, never written through.
        replaceFileAtomically(path, text, false);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    return true;
}

bool RoundJournal::setAside(const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text.empty() || appendWhole(asidePath_, text);
}

} // namespace vexley
