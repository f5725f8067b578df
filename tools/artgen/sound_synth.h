#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A finished sound: 16-bit mono samples at kSampleRate, ending in silence.
struct Sound {
    QString name;
    std::vector<std::int16_t> samples;
};

inline constexpr int kSampleRate = 44100;
// Every sound ends with this much silence: the audio backend drops the tail of
// a clip that ends right after its last audible sample.
inline constexpr int kTailSilenceMs = 300;

std::vector<Sound> makeAllSounds();

// Writes a canonical 44-byte-header PCM WAV file; false when the file cannot be written.
bool writeWav(const QString& path, const std::vector<std::int16_t>& samples);
