#pragma once

// Shared pieces of the session tests: recording pause and sound services,
// pictures whose every glyph and button image has a colour of its own, and a
// temporary folder holding the settings file and a scheme with those
// pictures.

#include "session/corvish_session.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vexley::test {

class RecordingPause final : public PauseService {
  public:
    void pause(int ms) override {
        pauses.push_back(ms);
        if (onPause) {
            onPause(ms);
        }
    }
    // Escape counts as pressed from the moment `escapeAfterPauses` pauses
    // have passed, and is reported once.
    bool escapePressed() override {
        if (escapeAfterPauses && !escapeReported &&
            static_cast<int>(pauses.size()) >= *escapeAfterPauses) {
            escapeReported = true;
            return true;
        }
        return false;
    }
    void processPendingEvents() override { ++eventRounds; }

    std::vector<int> pauses;
    std::function<void(int)> onPause;
    std::optional<int> escapeAfterPauses;
    bool escapeReported = false;
    int eventRounds = 0;
};

class RecordingSound final : public SoundSink {
  public:
    void play(const QString& name) override { events << name; }
    void stop() override { events << QStringLiteral("stop"); }
    QStringList events;
};

// Colours of the test pictures.
QRgb digitColour(int digit);
QRgb separatorColour();
QRgb releasedColour(int image);
QRgb pressedColour(int image);

// 266 x 41 digits: each glyph cell in its own colour with a black corner
// (5 x 5 at the cell's top left) that the session must recolour.
QImage makeDigitBitmap();
// 219 x 565 buttons: released and pressed image n each in its own colour.
QImage makeButtonBitmap();

// The seven characters shown by a right-aligned credit meter, read back from
// the centre pixel of each slot: a digit, ',' for the separator, ' ' for the
// background, '?' for anything else.
std::string readCreditMeter(const QImage& image, QRgb background);
// The characters of a left-aligned win meter, read from x = 0 until the
// background begins.
std::string readWinMeter(const QImage& image, QRgb background);

inline const QString kTestScheme = QStringLiteral("Test");

// A temporary folder with "Schemes/Test" (the test pictures) and the
// settings file path.
class SessionPlace {
  public:
    SessionPlace();

    // Writes the [Menu] section of the settings file with these lines.
    void writeSettings(const QStringList& menuLines) const;
    QString settingsText() const;
    // The [Menu] keys of the settings file, in the file's order.
    QStringList settingsKeys() const;

    vexley::SessionFiles files() const;
    QString path(const QString& relative) const;

    // A session on the test scheme unless the settings name another.
    std::unique_ptr<TCorvishSession> makeSession(QStringList menuLines = {},
                                                 SessionDialogs dialogs = {});

    RecordingPause pause;
    RecordingSound sound;

  private:
    QTemporaryDir dir_;
};

} // namespace vexley::test
