#pragma once

// One running game per settings folder. Two games on the same Vexley.ini and
// round history would each write the bank of their own session when they
// end, so credits would be lost or made from nothing. The first start on a
// settings folder holds a lock file in it for its whole run and listens on a
// local socket named after the folder; a later start on the same folder
// finds the lock held, asks the running game over the socket to come to the
// front and ends without reading the settings or the history.
//
// The lock of a game that died (a crash, SIGKILL) is taken over at once: the
// lock file names its process, and a lock whose process is gone is stale. A
// folder where the lock cannot be made (read-only) leaves the game
// unguarded: it runs as it would without this class, and the settings store
// tells the player that the settings cannot be saved.

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

class QLocalSocket;
class QWidget;

namespace vexley {

class SingleInstance final {
  public:
    enum class Claim {
        // This is the one game on the folder: it holds the lock and answers
        // later starts.
        Running,
        // The lock could not be made (the folder cannot be written): the
        // game runs as it would without the lock.
        Unguarded,
        // Another game holds the folder and came to the front: end quietly.
        OtherRaised,
        // Another game holds the folder but did not answer in time (it
        // hangs, or its lock was left by a process that is not a game):
        // end with an error rather than play on the same files.
        OtherSilent,
    };

    // How long a later start waits for the running game's answer.
    static constexpr std::chrono::milliseconds kAnswerWait{5000};

    // `settingsFolder` is the folder of the settings file (Vexley.ini).
    explicit SingleInstance(QString settingsFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the folder's lock, or asks the game that holds it to come to the
    // front. Call once, with the application object made.
    Claim claim(std::chrono::milliseconds answerWait = kAnswerWait);

    // What the running game does when a later start asks it to come to the
    // front; it answers once this returns. By default the window in front
    // comes to the front (bringToFront(nullptr)).
    void setRaiseRequest(std::function<void()> raise) { raise_ = std::move(raise); }

    // The line for the terminal that goes with the claim: why the game ends,
    // or a warning under which it runs on. Empty when there is nothing to say.
    const QString& report() const { return report_; }

    // The folder's lock file.
    static QString lockFilePath(const QString& settingsFolder);

    // The name of the local socket the game on `settingsFolder` listens on:
    // a hash of the folder's canonical path and the user, in the user's
    // runtime folder when there is one. The folder must exist for two
    // spellings of it to give the same name.
    static QString serverName(const QString& settingsFolder);

    enum class Answer {
        Raised,      // the game came to the front and said so
        Unreachable, // nobody listens, or the game went away without answering
        Silent,      // connected, but no answer in time
    };

    // Asks the game listening on `server` to come to the front and waits up
    // to `wait` for its answer.
    static Answer askToRaise(const QString& server, std::chrono::milliseconds wait);

  private:
    void listen(const QString& name);
    void serve(QLocalSocket* client);

    QString folder_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<void()> raise_;
    QString report_;
};

// Brings the game to the player: `mainWindow` (the window the game is in, the
// menu or a game screen; may be null) shown and un-minimised and raised, then
// the window in front of it (a modal dialog or game screen; else the main
// window or the active one) un-minimised, raised and made the active window.
void bringToFront(QWidget* mainWindow);

} // namespace vexley
