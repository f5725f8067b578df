// The Qt pause and sound services, the sound module's loading and the paint
// box widget, without a display or an audio device.

#include "ui/sound/qt_sound_sink.h"
#include "ui/toolkit/module_sound_sink.h"
#include "ui/toolkit/paint_box_widget.h"
#include "ui/toolkit/qt_pause_service.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace vexley::test {
namespace {

TEST(QtPause, RunsTimersAndRecordsEscapeOnce) {
    QtPauseService pause;
    QWidget target;
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    pause.pause(20);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(pause.escapePressed());
    EXPECT_FALSE(pause.escapePressed());

    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    pause.processPendingEvents();
    EXPECT_FALSE(pause.escapePressed());
    QCoreApplication::postEvent(&target,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    pause.processPendingEvents();
    EXPECT_TRUE(pause.escapePressed());
}

// A short mono 16-bit WAVE of a square tone.
void writeWave(const QString& path, int frames) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = static_cast<quint32>(frames) * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (int i = 0; i < frames; ++i) {
        out << qint16((i / 20) % 2 == 0 ? 3000 : -3000);
    }
}

TEST(QtSound, ANewSoundCutsOffThePlayingOne) {
    QTemporaryDir dir;
    writeWave(dir.filePath(QStringLiteral("First.wav")), 22050);
    writeWave(dir.filePath(QStringLiteral("Second.wav")), 22050);
    QtSoundSink sink(QUrl::fromLocalFile(dir.path() + QLatin1Char('/')).toString());
    sink.preload({QStringLiteral("First"), QStringLiteral("Second")});
    QtPauseService pause;
    for (int waited = 0; waited < 3000 && !sink.isLoaded(); waited += 20) {
        pause.pause(20);
    }
    ASSERT_TRUE(sink.isLoaded());

    sink.play(QStringLiteral("First"));
    EXPECT_TRUE(sink.isPlaying(QStringLiteral("First")));
    sink.play(QStringLiteral("Second"));
    EXPECT_FALSE(sink.isPlaying(QStringLiteral("First")));
    EXPECT_TRUE(sink.isPlaying(QStringLiteral("Second")));
    sink.stop();
    EXPECT_FALSE(sink.isPlaying(QStringLiteral("Second")));

    // A sound that does not exist plays nothing and harms nothing.
    sink.play(QStringLiteral("Missing"));
    pause.pause(20);
    sink.play(QStringLiteral("First"));
    EXPECT_FALSE(sink.isPlaying(QStringLiteral("Missing")));
}

// The threads this process runs now.
int threadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

TEST(ModuleSound, TheFirstSoundLoadsTheModuleFromBesideTheProgram) {
    const int threadsBefore = threadCount();
    ModuleSoundSink sink;
    EXPECT_FALSE(sink.isLoaded());
    sink.play(QStringLiteral("Snd1"));
    EXPECT_TRUE(sink.isLoaded()) << sink.loadError().toStdString();
    EXPECT_TRUE(sink.loadError().isEmpty());

    // Qt reads the sound on a loading thread of its own, which ends once the
    // sound is in memory. Let it finish before the test ends: a process that
    // exits in the middle of that read leaves the reader's objects behind,
    // and the leak checker counts them against this test.
    QtPauseService pause;
    for (int waited = 0; waited < 5000 && threadCount() > threadsBefore; waited += 10) {
        pause.pause(10);
    }
    sink.stop();
}

TEST(ModuleSound, WithoutAUsableModuleTheGameIsSilentAndSaysWhere) {
    QTemporaryDir empty;
    QTemporaryDir impostor;
    QFile notALibrary(impostor.filePath(QStringLiteral("vexley-sound.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a shared library");
    notALibrary.close();

    ModuleSoundSink sink({empty.path(), impostor.path()});
    sink.play(QStringLiteral("Snd1"));
    sink.stop();
    EXPECT_FALSE(sink.isLoaded());
    EXPECT_TRUE(
        sink.loadError().contains(empty.path() + QStringLiteral("/vexley-sound.so: not found")))
        << sink.loadError().toStdString();
    EXPECT_TRUE(sink.loadError().contains(notALibrary.fileName()))
        << sink.loadError().toStdString();
    EXPECT_FALSE(sink.load());
}

TEST(PaintBoxWidgetShows, TheBoxPicture) {
    PaintBoxWidget widget(QColor(0, 0, 128));
    int paints = 0;
    widget.box().bind([&] { ++paints; }, nullptr);
    widget.resize(60, 30);
    widget.show();
    EXPECT_EQ(widget.box().size(), QSize(60, 30));
    EXPECT_GE(paints, 1);

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(qRgb(200, 10, 10));
    widget.box().copyFrom(picture, picture.rect(), QPoint(5, 5));
    const QImage shown = widget.grab().toImage();
    EXPECT_EQ(shown.pixel(7, 7), qRgb(200, 10, 10));
    EXPECT_EQ(shown.pixel(40, 20), qRgb(0, 0, 128));

    widget.hide();
    widget.box().show();
    EXPECT_TRUE(widget.isVisible());
}

} // namespace
} // namespace vexley::test
