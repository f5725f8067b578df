/*
 * Synthesises a set of short sound clips and writes samples as WAV files. Small generators build
 * tones and noise as floating-point signals, which are filtered, shaped and mixed into one clip at
 * chosen times. Each clip then goes through finish(), which fades, scales and converts it to
 * 16-bit samples. Noise seeds are fixed, so a clip does not vary between runs.
 */
#include "tools/artgen/sound_synth.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Signal = std::vector<double>;

constexpr double kTwoPi = 2 * std::numbers::pi;

Signal silence(double seconds) {
    return Signal(static_cast<size_t>(seconds * kSampleRate), 0.0);
}

// Adds `src` into `dst` starting at `atSeconds`, growing `dst` as needed.
void mixIn(Signal& dst, const Signal& src, double atSeconds, double gain = 1.0) {
    const size_t at = static_cast<size_t>(atSeconds * kSampleRate);
    // Growing on demand makes the length a caller gave to silence() a minimum, not a limit, so a
    // late sound is not cut off.
    if (dst.size() < at + src.size()) {
        dst.resize(at + src.size(), 0.0);
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst[at + i] += src[i] * gain;
    }
}

// A struck tone: harmonics that die away, the upper ones faster.
Signal bell(double freq, double seconds, double decay, double brightness) {
    Signal s = silence(seconds);
    // Pairs of frequency multiple and strength. The multiple also divides the decay time: with a
    // decay of 0.2 s the 4.2 partial fades with about 0.048 s. Brightness scales all but the
    // first, so 0 leaves a pure sine.
    const double partials[4][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.05}};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (const auto& part : partials) {
            const double amp = part[1] * (part[0] == 1.0 ? 1.0 : brightness);
            v += amp * std::sin(kTwoPi * freq * part[0] * t) * std::exp(-t * part[0] / decay);
        }
        s[i] = v;
    }
    return s;
}

// Deterministic white noise in [-1, 1].
Signal noise(double seconds, std::uint32_t seed) {
    Signal s = silence(seconds);
    std::uint32_t x = seed;
    for (double& v : s) {
        x = x * 1664525u + 1013904223u;
        // Uses the upper 24 bits, since the low bits of such a generator repeat quickly. Dividing
        // by 2^23 gives 0 to just under 2, hence -1 up to just under 1.
        v = static_cast<double>(x >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return s;
}

// One-pole filter: each output moves a fraction a of the way towards the input, starting from 0.
void lowPass(Signal& s, double cutoff) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
    double y = 0;
    for (double& v : s) {
        y += a * (v - y);
        v = y;
    }
}

// Subtracts the low-passed copy from the signal, so what remains is what lowPass() would have
// removed.
void highPass(Signal& s, double cutoff) {
    Signal low = s;
    lowPass(low, cutoff);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] -= low[i];
    }
}

// The decay runs from the first sample, not from the end of the attack. An attack of 0 is allowed
// and skips the division.
void envelope(Signal& s, double attack, double decay) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rise = t < attack ? t / attack : 1.0;
        s[i] *= rise * std::exp(-t / decay);
    }
}

// Smooth fades at both ends so that no clip starts or stops with a click.
void fadeEnds(Signal& s, double inSeconds, double outSeconds) {
    const size_t n = s.size();
    // Capping at n keeps the indices valid for very short clips, where the two fades simply
    // overlap.
    const size_t fin = std::min(n, static_cast<size_t>(inSeconds * kSampleRate));
    const size_t fout = std::min(n, static_cast<size_t>(outSeconds * kSampleRate));
    for (size_t i = 0; i < fin; ++i) {
        s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fin);
    }
    for (size_t i = 0; i < fout; ++i) {
        s[n - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fout);
    }
}

// Fades come before the peak is measured, so the loudest sample that remains lands on the
// requested peak. An all-zero signal gets gain 0 instead of a division by zero. The silent tail is
// appended last.
std::vector<std::int16_t> finish(Signal s, double peak) {
    fadeEnds(s, 0.003, 0.012);
    double top = 0;
    for (double v : s) {
        top = std::max(top, std::abs(v));
    }
    const double gain = top > 0 ? peak / top : 0.0;
    std::vector<std::int16_t> out;
    out.reserve(s.size() + kSampleRate * kTailSilenceMs / 1000);
    for (double v : s) {
        out.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767)));
    }
    out.resize(out.size() + kSampleRate * kTailSilenceMs / 1000, 0);
    return out;
}

double noteFrequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Rising scale for the credit count-up: F major from F4 upwards.
Signal countTone(int step) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    // Every seven steps add an octave. Step 17 gives 24 + 5 = 29 semitones above F4, about 1865
    // Hz. A negative step would index outside the table.
    const int semis = 12 * (step / 7) + kMajor[step % 7];
    const double f = noteFrequency(-4 + semis); // F4 is four semitones below A4
    return bell(f, 0.11, 0.05, 0.6);
}

Signal cardFlip() {
    Signal s = silence(0.09);
    Signal swish = noise(0.05, 12345u);
    highPass(swish, 900);
    lowPass(swish, 5200);
    envelope(swish, 0.004, 0.014);
    mixIn(s, swish, 0.0);
    Signal snap = noise(0.03, 777u);
    highPass(snap, 1800);
    envelope(snap, 0.0008, 0.006);
    // The snap and the thump enter when the swish has mostly died away, at exp(-0.028 / 0.014),
    // about 0.14 of its level.
    mixIn(s, snap, 0.028, 0.8);
    Signal thump = bell(150, 0.05, 0.015, 0.0);
    mixIn(s, thump, 0.026, 0.35);
    return s;
}

Signal buttonPress() {
    Signal s = silence(0.06);
    Signal click = bell(1750, 0.04, 0.005, 0.2);
    Signal body = bell(520, 0.06, 0.014, 0.3);
    Signal grit = noise(0.01, 99u);
    highPass(grit, 2500);
    envelope(grit, 0.0005, 0.002);
    mixIn(s, click, 0.0, 0.55);
    mixIn(s, body, 0.0, 0.7);
    mixIn(s, grit, 0.0, 0.35);
    return s;
}

Signal winChime() {
    Signal s = silence(0.9);
    const int notes[5] = {3, 7, 10, 15, 19}; // C5 E5 G5 C6 E6, counted from A4
    for (int i = 0; i < 5; ++i) {
        // The extra 12 plays each listed note an octave higher, the first at about 1047 Hz. Notes
        // start 0.07 s apart but ring for 0.6 s, so they build up a chord.
        mixIn(s, bell(noteFrequency(notes[i] + 12), 0.6, 0.22, 0.5), 0.07 * i, i == 4 ? 1.0 : 0.8);
    }
    return s;
}

// A hummed vowel: harmonics weighted by two formants, with a little vibrato.
Signal vowel(double f0Start, double f0End, double seconds) {
    Signal s = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double glide = t / seconds;
        const double f0 =
            (f0Start + (f0End - f0Start) * glide) * (1.0 + 0.012 * std::sin(kTwoPi * 5.5 * t));
        // The phase is accumulated because the pitch keeps changing; computing it as f0 * t would
        // distort the glide and vibrato.
        phase += kTwoPi * f0 / kSampleRate;
        double v = 0;
        for (int k = 1; k <= 14; ++k) {
            const double fk = f0 * k;
            // Weights follow the gliding pitch. At 392 Hz the first two harmonics both weigh about
            // 0.81, and dividing by k halves the second.
            const double g = std::exp(-std::pow((fk - 520) / 220, 2)) +
                             0.6 * std::exp(-std::pow((fk - 900) / 260, 2)) + 0.08;
            v += g / k * std::sin(phase * k);
        }
        s[i] = v;
    }
    envelope(s, 0.02, 10.0);
    // Each syllable needs its own fades, because finish() only treats the ends of the whole clip.
    fadeEnds(s, 0.02, 0.06);
    return s;
}

Signal uhOh() {
    Signal s = silence(0.62);
    mixIn(s, vowel(392, 380, 0.2), 0.0);
    mixIn(s, vowel(294, 262, 0.36), 0.25);
    return s;
}

Signal softDingDong() {
    Signal s = silence(0.8);
    mixIn(s, bell(noteFrequency(10), 0.5, 0.2, 0.4), 0.0);   // G5
    mixIn(s, bell(noteFrequency(3), 0.55, 0.25, 0.4), 0.22); // C5
    return s;
}

void putLe(QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

} // namespace

std::vector<Sound> makeAllSounds() {
    std::vector<Sound> sounds;
    sounds.push_back({"Snd1", finish(softDingDong(), 0.5)});
    sounds.push_back({"Snd4", finish(winChime(), 0.6)});
    sounds.push_back({"Snd5", finish(cardFlip(), 0.55)});
    sounds.push_back({"Snd6", finish(uhOh(), 0.6)});
    sounds.push_back({"Snd12", finish(buttonPress(), 0.5)});
    for (int i = 0; i < 18; ++i) {
        // Numbers are padded to two digits, Base01 to Base18, while the peak falls from 0.44 to
        // 0.304.
        sounds.push_back({QStringLiteral("Base%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                          finish(countTone(i), 0.44 - 0.008 * i)}); // higher notes sound louder
    }
    return sounds;
}

bool writeWav(const QString& path, const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray b;
    b.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. For 1000
    // samples it is 2036 and the file has 2044 bytes.
    putLe(b, 36 + dataBytes, 4);
    b.append("WAVE");
    b.append("fmt ");
    putLe(b, 16, 4);
    putLe(b, 1, 2); // PCM
    putLe(b, 1, 2); // mono
    putLe(b, kSampleRate, 4);
    putLe(b, kSampleRate * 2, 4);
    putLe(b, 2, 2);
    putLe(b, 16, 2);
    b.append("data");
    putLe(b, dataBytes, 4);
    for (std::int16_t s : samples) {
        putLe(b, static_cast<std::uint16_t>(s), 2);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // A short write and the error value -1 both differ from the full size, so either returns
    // false.
    return f.write(b) == b.size();
}
