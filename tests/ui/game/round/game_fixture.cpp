/*
 * Runs a game screen without a display: a settings file and a picture scheme are written to disk,
 * a session is built on them, and a controller draws into a view that keeps what it was last told
 * in plain fields. prepareSchemeFolder() has to run before open(), which hands the remembered
 * folder to the session. open() builds the session and ends in reopen(), which makes the view, the
 * card source and the controller. Waits and sounds go into one shared log, so tests can check
 * their order.
 */
#include "tests/ui/game/round/game_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cctype>
#include <filesystem>
#include <sstream>

namespace vexley::test {

namespace {

// A single string for the whole process, made on first use; prepareSchemeFolder() sets it and
// open() reads it.
QString& schemesFolder() {
    static QString folder;
    return folder;
}

} // namespace

void prepareSchemeFolder(const QString& folder) {
    schemesFolder() = folder + QStringLiteral("/Schemes");
    // The folder name must match the SchemeName=Test line that open() writes.
    const QString scheme = schemesFolder() + QStringLiteral("/Test");
    QDir().mkpath(scheme);
    QFile ini(scheme + QStringLiteral("/Scheme.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Menu_Data]\n");
    ini.close();
    QImage digits(266, 41, QImage::Format_RGB32);
    digits.fill(qRgb(200, 60, 60));
    digits.save(scheme + QStringLiteral("/digitals.bmp"), "BMP");
    QImage buttons(219, 565, QImage::Format_RGB32);
    buttons.fill(qRgb(60, 200, 60));
    buttons.save(scheme + QStringLiteral("/CorvishBtns.bmp"), "BMP");
}

// Counts whole-string matches only: "pause 100" does not count "pause 1000".
int EventLog::count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) {
        n += e == event ? 1 : 0;
    }
    return n;
}

// With events "Snd5" and "pause 100", from = 1 gives "pause 100"; a start at or past the end gives
// an empty string.
std::string EventLog::joined(std::size_t from) const {
    std::string text;
    for (std::size_t i = from; i < events.size(); ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += events[i];
    }
    return text;
}

// The hook may press keys that make the controller wait again. The flag stops such a nested wait
// from calling the hook once more and recursing without end.
void LogPause::runHook() {
    if (duringWait && !inHook_) {
        inHook_ = true;
        duringWait();
        inHook_ = false;
    }
}

// Does not sleep. The wait is logged before the hook runs, so whatever the hook causes follows it
// in the log.
void LogPause::pause(int ms) {
    log_.events.push_back("pause " + std::to_string(ms));
    runHook();
}

bool LogPause::escapePressed() {
    return escapeDown;
}

void LogPause::processPendingEvents() {
    runHook();
}

RecordingView::RecordingView()
    : creditBox(QSize(165, 42), Qt::black), winBox(QSize(152, 41), Qt::black),
      buttonBox(QSize(757, 29), Qt::black), payoffBox(QSize(757, 28), Qt::black) {}

// The boxes belong to this view, so the pointers are good only while it lives.
GameBoxes RecordingView::boxes() {
    return GameBoxes{&creditBox, &winBox, &buttonBox, &payoffBox};
}

void RecordingView::paintCardFace(int hand, int position, Card card) {
    cards[hand][position] = cardText(card);
}

void RecordingView::paintCardBack(int hand, int position, CardBack back) {
    cards[hand][position] = back == CardBack::Picture ? "back" : "plain";
}

void RecordingView::paintOval(int hand, int image, std::int32_t bet) {
    ovalImages[hand] = image;
    ovalBets[hand] = bet;
}

void RecordingView::setInfoMessage(const QString& text, QColor colour) {
    infoText = text;
    infoColour = colour;
}

void RecordingView::showPossible(const QString& name) {
    possible = name;
    infoPage = InfoPage::Possible;
}

// Hiding the picture leaves infoPage as it was; it changes only when another page is shown.
void RecordingView::showWinPicture(bool shown) {
    winPicture = shown;
    if (shown) {
        infoPage = InfoPage::WonCredits;
    }
}

void RecordingView::showHandWin(int hand, const HandWinDisplay& display) {
    handWins[hand] = display;
}

// A position not painted yet adds an empty text, so a fresh view gives just four blanks.
std::string RecordingView::hand(int h) const {
    std::string text;
    for (int k = 0; k < kHandSize; ++k) {
        text += (k > 0 ? " " : "") + cards[h][k];
    }
    return text;
}

std::string RecordingView::held() const {
    std::string text;
    for (bool h : heldCaptions) {
        text += h ? '1' : '0';
    }
    return text;
}

// Throws on text that does not parse, so a typo in a test stops it with the bad hand named.
std::array<Card, kHandSize> hand(const std::string& text) {
    const auto parsed = parseHand(std::string_view(text));
    if (!parsed) {
        throw std::invalid_argument("bad test hand \"" + text + "\": " + parsed.error);
    }
    return *parsed.value;
}

// The line break keeps "ab" + "c" apart from "a" + "bc", and lower case makes lookups ignore case.
// The cast is needed because tolower() is undefined for negative char values.
std::string MemoryProfile::keyOf(std::string_view section, std::string_view key) {
    std::string text = std::string(section) + '\n' + std::string(key);
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A stored empty value counts as found and is returned instead of the default.
std::string MemoryProfile::readString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
    const auto found = values_.find(keyOf(section, key));
    return found == values_.end() ? std::string(defaultValue) : found->second;
}

void MemoryProfile::writeString(std::string_view section, std::string_view key,
                                std::string_view value) {
    values_[keyOf(section, key)] = std::string(value);
}

int cardX(int k) {
    return 102 * k + 47;
}

// Closes first, because the old screen and session write their settings as they go and would
// otherwise overwrite the new file.
void GameFixture::open(const GameSetup& setup) {
    close();
    gameId = setup.gameId;
    const std::filesystem::path path = settingsFilePath();
    std::filesystem::create_directories(path.parent_path());
    QFile file(QString::fromStdString(path.string()));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&file);
    out << "[Menu]\n";
    for (const QString& line : setup.menu) {
        out << line << '\n';
    }
    // Still belongs to [Menu], so it must come before the game's section starts.
    out << "SchemeName=Test\n";
    if (!setup.lastRound.isEmpty()) {
        out << '[' << QString::fromUtf8(gameKeyName(setup.gameId).data()) << "]\n";
        for (const QString& line : setup.lastRound) {
            out << line << '\n';
        }
    }
    // Puts the buffered text on disk before the session is made on this path.
    file.close();

    SessionDialogs dialogs;
    // Reads insertDollars at each call, so a test can change the amount between inserts.
    dialogs.insertCredits = [this] { return insertDollars; };
    session = std::make_unique<TCorvishSession>(SessionFiles{path, schemesFolder()}, pause, sound,
                                                std::move(dialogs));
    if (lastRoundInMemory) {
        settings = std::make_unique<MemoryProfile>();
    }
    reopen();
}

// The old controller goes before the view it draws on. Session and settings stay, so the new
// screen finds the bank and the last round.
void GameFixture::reopen() {
    game.reset();
    view = std::make_unique<RecordingView>();
    // Each reading of the clock is one second later than the last, and the count carries on across
    // reopenings.
    auto chosen = std::make_unique<ChosenCards>([this] { return clockSeconds++; });
    // The controller takes ownership below; this pointer is valid only until that controller is
    // destroyed, and cards still queued go with it.
    cards = chosen.get();
    // The game's own settings file is the session's, as on a game screen.
    Profile& lastRounds = settings ? *settings : session->Settings();
    game = std::make_unique<GameController>(*session, lastRounds, *view, gameParametersFor(gameId),
                                            std::move(chosen));
    game->SetStrategyLists(strategyLists);
    game->Open();
    // Drops the sounds and waits of closing and opening, so a test's log starts with its own
    // actions.
    log.clear();
}

// The controller holds references to the view, session and settings, so it goes first. Calling
// this with nothing open does no harm.
void GameFixture::close() {
    game.reset();
    cards = nullptr;
    view.reset();
    session.reset();
    settings.reset();
    pause.duringWait = nullptr;
}

void GameFixture::keys(int qtKey, int times) {
    for (int i = 0; i < times; ++i) {
        key(qtKey);
    }
}

void GameFixture::holdAll() {
    for (int k : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B}) {
        key(k);
    }
}

// Needs an open screen, since cards is null before that. Draws from several calls line up in one
// queue: "9c 8h 3h" adds three cards behind those already waiting.
void GameFixture::nextDeal(const std::string& dealt, const std::string& drawn) {
    cards->deals.push_back(hand(dealt));
    std::istringstream words(drawn);
    std::string word;
    while (words >> word) {
        const auto card = parseCard(word);
        if (!card) {
            throw std::invalid_argument("bad test card \"" + word + "\"");
        }
        cards->draws.push_back(*card.value);
    }
}

// Reads the file on disk, so rounds kept in memory through lastRoundInMemory do not appear here.
std::string GameFixture::settingsText() const {
    QFile file(QString::fromStdString(settingsFilePath().string()));
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

} // namespace vexley::test
