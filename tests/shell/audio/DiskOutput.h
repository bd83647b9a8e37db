#pragma once
// What the audio engine mixed, read back from SDL's disk driver: the output
// goes to a raw file of float stereo frames at 48 kHz.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace AudioRigTest {

struct DiskOutput {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("vitrel-shell-audio-" + std::to_string(::getpid()) + ".raw");
    DiskOutput() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskOutput() {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// Amplitude of `hz` in the left channel of output frames [from, to).
inline double Amplitude(const std::filesystem::path& file, uint64_t from, uint64_t to, double hz) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from * 2 * sizeof(float)));
    double re = 0, im = 0;
    float frame[2];
    uint64_t n = 0;
    for (uint64_t i = from; i < to && in.read(reinterpret_cast<char*>(frame), sizeof frame); ++i, ++n) {
        double ph = 2.0 * M_PI * hz * static_cast<double>(i) / 48000.0;
        re += frame[0] * std::cos(ph);
        im += frame[0] * std::sin(ph);
    }
    return n ? 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(n) : 0.0;
}

}  // namespace AudioRigTest
