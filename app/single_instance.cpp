#include "app/single_instance.h"

#include <QApplication>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include <unistd.h>

namespace vexley {

namespace {

// The one request and its answer, a line each.
constexpr char kRaiseLine[] = "raise\n";
constexpr char kRaisedLine[] = "raised";
// A request longer than this is not one of ours: the connection is dropped.
constexpr qint64 kLongestRequest = 64;
// A connection that sends no request is dropped after this long.
constexpr int kIdleClientMs = 10'000;
// Between two attempts on a lock whose holder does not listen yet (it is
// starting) or has just gone (it is ending).
constexpr unsigned long kRetryPauseMs = 50;
// The longest path of a local socket the system accepts (sun_path, with its
// terminating zero).
constexpr qsizetype kLongestSocketPath = 107;

int msecondsLeft(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

void unminimize(QWidget& window) {
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
}

void showOnTop(QWidget& window) {
    unminimize(window);
    window.show();
    window.raise();
}

} // namespace

SingleInstance::SingleInstance(QString settingsFolder)
    : folder_(std::move(settingsFolder)), lock_(lockFilePath(folder_)) {
    // The lock is held for the whole run, so its age says nothing: only a
    // lock whose process is gone (or is another program) is stale, and that
    // one is taken over at once.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath(const QString& settingsFolder) {
    return QDir(settingsFolder).filePath(QStringLiteral("Vexley.lock"));
}

QString SingleInstance::serverName(const QString& settingsFolder) {
    const QFileInfo info(settingsFolder);
    QString path = info.canonicalFilePath();
    if (path.isEmpty()) {
        path = QDir::cleanPath(info.absoluteFilePath());
    }
    // The user is part of the name: another user's game on a shared folder
    // is not this user's to raise.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(static_cast<qulonglong>(::getuid())));
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(path.toUtf8());
    const QString leaf =
        QStringLiteral("vexley-") + QString::fromLatin1(hash.result().toHex().left(32));
    // The user's runtime folder is the user's alone, so no one else can put
    // a socket of that name there first; without one, the system's temporary
    // folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
        const QString full = QDir(runtime).filePath(leaf);
        if (full.toLocal8Bit().size() <= kLongestSocketPath) {
            return full;
        }
    }
    return leaf;
}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds answerWait) {
    // The settings store makes the folder too; made here so that the lock
    // can go in it. A folder that cannot be made cannot hold settings either,
    // which the settings store tells the player.
    if (!QDir().mkpath(folder_)) {
        return Claim::Unguarded;
    }
    const QString name = serverName(folder_);
    const QDeadlineTimer deadline(answerWait);
    Answer answer = Answer::Unreachable;
    for (;;) {
        if (lock_.tryLock(0)) {
            listen(name);
            return Claim::Running;
        }
        if (lock_.error() == QLockFile::PermissionError) {
            return Claim::Unguarded;
        }
        if (lock_.error() == QLockFile::UnknownError) {
            report_ = QStringLiteral("Vexley could not make the lock file %1; it runs without "
                                     "checking for another copy on the same settings.")
                          .arg(lock_.fileName());
            return Claim::Unguarded;
        }
        // Held by a live process: the game on this folder.
        answer = askToRaise(name, std::chrono::milliseconds(msecondsLeft(deadline)));
        if (answer == Answer::Raised) {
            report_ = QStringLiteral("Vexley is already running for this settings folder; its "
                                     "window was brought to the front.");
            return Claim::OtherRaised;
        }
        if (deadline.hasExpired()) {
            break;
        }
        // Not listening yet, or just gone: try the lock again.
        QThread::msleep(std::min<unsigned long>(kRetryPauseMs, msecondsLeft(deadline)));
    }
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock_.getLockInfo(&pid, &host, &program)) {
        // A lock file without an owner (cut short when the system went
        // down as it was made): no game wrote it, so none is waited for.
        // A live owner's lock is never removed: it keeps the file locked.
        if (lock_.removeStaleLockFile() && lock_.tryLock(0)) {
            listen(name);
            return Claim::Running;
        }
    }
    report_ = answer == Answer::Silent
                  ? QStringLiteral("Vexley is already running for the settings folder %1 "
                                   "(process %2) but does not answer; no second game is started "
                                   "on the same files.")
                        .arg(folder_, QString::number(pid))
                  : QStringLiteral("The settings folder %1 is locked by process %2, which does not "
                                   "answer; no second game is started on the same files. If no "
                                   "Vexley is running, remove %3.")
                        .arg(folder_, QString::number(pid), lock_.fileName());
    return Claim::OtherSilent;
}

void SingleInstance::listen(const QString& name) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a game that died. Only now, with the lock held: the
    // socket of a running game must never be taken away.
    QLocalServer::removeServer(name);
    if (!server_.listen(name)) {
        report_ = QStringLiteral("Vexley cannot answer later starts (%1): %2. A later start on "
                                 "the same settings ends with an error.")
                      .arg(name, server_.errorString());
        return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* client = server_.nextPendingConnection()) {
            serve(client);
        }
    });
}

void SingleInstance::serve(QLocalSocket* client) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QTimer::singleShot(kIdleClientMs, client, [client] { client->abort(); });
    QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (!client->canReadLine()) {
            if (client->bytesAvailable() > kLongestRequest) {
                client->abort();
            }
            return;
        }
        const QByteArray request = client->readLine(kLongestRequest + 1);
        if (request == kRaiseLine) {
            if (raise_) {
                raise_();
            } else {
                bringToFront(nullptr);
            }
            client->write(kRaisedLine);
            client->write("\n");
        }
        // Written before the connection closes.
        client->disconnectFromServer();
    });
}

SingleInstance::Answer SingleInstance::askToRaise(const QString& server,
                                                  std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(msecondsLeft(deadline))) {
        return socket.error() == QLocalSocket::SocketTimeoutError ? Answer::Silent
                                                                  : Answer::Unreachable;
    }
    socket.write(kRaiseLine);
    socket.flush();
    while (!socket.canReadLine()) {
        if (socket.state() != QLocalSocket::ConnectedState) {
            return Answer::Unreachable;
        }
        if (deadline.hasExpired()) {
            return Answer::Silent;
        }
        socket.waitForReadyRead(msecondsLeft(deadline));
    }
    return socket.readLine(kLongestRequest + 1).trimmed() == kRaisedLine ? Answer::Raised
                                                                         : Answer::Unreachable;
}

void bringToFront(QWidget* mainWindow) {
    if (mainWindow != nullptr) {
        mainWindow = mainWindow->window();
        showOnTop(*mainWindow);
    }
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = mainWindow != nullptr ? mainWindow : QApplication::activeWindow();
    }
    if (front == nullptr) {
        return;
    }
    front = front->window();
    if (front != mainWindow) {
        // A dialog over a dialog: the ones under it come back too.
        for (QWidget* under = front->parentWidget(); under != nullptr;
             under = under->window()->parentWidget()) {
            if (under->window()->isVisible()) {
                unminimize(*under->window());
            }
        }
        showOnTop(*front);
    }
    front->activateWindow();
}

} // namespace vexley
