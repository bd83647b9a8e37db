#pragma once
// Small helpers for the audio tests: generated tones, 16-bit WAV files in a
// temporary folder, and the energy of a signal band.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace AudioTest {

inline std::vector<float> Tone(float hz, int rate, float seconds, float amplitude = 0.5f) {
    std::vector<float> s(static_cast<size_t>(rate * seconds));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.0f * static_cast<float>(M_PI) * hz * static_cast<float>(i) / rate);
    return s;
}

inline std::shared_ptr<Engine::AudioClip> ToneClip(float hz, float seconds, int rate = 22050) {
    return Engine::AudioClip::Create("tone", Tone(hz, rate, seconds), 1, rate);
}

inline void WriteWav16(const std::filesystem::path& file, const std::vector<float>& mono, int rate) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t data = static_cast<uint32_t>(mono.size() * 2);
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (float f : mono) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(f * 32767.0f))));
}

// RMS of a mono signal after removing everything but a band around `hz`,
// by correlating with a sine and cosine (a one-bin DFT).
inline double BandAmplitude(const std::vector<float>& mono, double hz, int rate) {
    double re = 0, im = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
        double ph = 2.0 * M_PI * hz * static_cast<double>(i) / rate;
        re += mono[i] * std::cos(ph);
        im += mono[i] * std::sin(ph);
    }
    return mono.empty() ? 0.0 : 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(mono.size());
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("vitrel-audio-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace AudioTest
