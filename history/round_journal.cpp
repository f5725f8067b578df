#include "history/round_journal.h"

#include "engine/game_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace vexley {

namespace {

// A journal holds the rounds of one lock at most; a file beyond this is not
// the game's and is not read.
constexpr qint64 kLargestJournal = 64 * 1024 * 1024;

// Marks the player's own pay table after a round's figures.
constexpr std::string_view kCustomPaysMark = "custom";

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

} // namespace

std::string journalLine(const JournalRound& entry) {
    const RoundRecord& r = entry.round;
    std::ostringstream out;
    out << entry.serial << ' ' << r.playedAtMs << ' ' << r.session << ' ' << r.gameId << ' '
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

std::optional<JournalRound> parseJournalLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    JournalRound entry;
    RoundRecord& r = entry.round;
    int alt = 0;
    bool read = static_cast<bool>(in >> entry.serial >> r.playedAtMs >> r.session >> r.gameId >>
                                  alt >> r.bets[0] >> r.bets[1] >> r.bets[2] >> r.creditCents);
    read = read && getCards(in, r.dealt);
    read = read && static_cast<bool>(in >> r.heldMask >> r.advisedMask >> r.bestMask >>
                                     r.ownExpected >> r.bestExpected >> r.variance);
    for (auto& final : r.finals) {
        read = read && getCards(in, final);
    }
    read = read && static_cast<bool>(in >> r.win);
    if (!read || (alt != 0 && alt != 1)) {
        return std::nullopt;
    }
    r.altPayTable = alt == 1;
    std::string mark;
    if (!(in >> mark)) {
        return entry; // a named table
    }
    std::string pays;
    if (mark != kCustomPaysMark || !isValidGameId(r.gameId) || !(in >> pays)) {
        return std::nullopt;
    }
    std::string name;
    std::getline(in, name);
    if (!name.empty() && name.front() == ' ') {
        name.erase(0, 1);
    }
    const PayFiguresRead figures = readPayFigures(r.gameId, pays);
    if (!figures.row || !isValidPayName(name)) {
        return std::nullopt;
    }
    r.customPays = CustomPays{*figures.row, name};
    return entry;
}

RoundJournal::RoundJournal(const QString& historyPath)
    : path_(historyPath + QStringLiteral(".pending")) {}

bool RoundJournal::append(const JournalRound& entry) const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const std::string line = journalLine(entry) + '\n';
    const QByteArray name = QFile::encodeName(path_);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // One write, so that a kill leaves the line whole or absent.
    ssize_t written = -1;
    do {
        written = ::write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    const bool whole = written == static_cast<ssize_t>(line.size()) && ::fdatasync(fd) == 0;
    ::close(fd);
    return whole;
}

std::vector<JournalRound> RoundJournal::load() const {
    std::vector<JournalRound> entries;
    QFile file(path_);
    if (file.size() > kLargestJournal || !file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (const auto entry = parseJournalLine(std::string_view(line.constData(), line.size()))) {
            entries.push_back(*entry);
        }
    }
    return entries;
}

bool RoundJournal::rewrite(const std::vector<JournalRound>& entries) const {
    if (entries.empty()) {
        return !QFileInfo::exists(path_) || QFile::remove(path_);
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    for (const JournalRound& entry : entries) {
        file.write(QByteArray::fromStdString(journalLine(entry) + '\n'));
    }
    return file.commit();
}

} // namespace vexley
