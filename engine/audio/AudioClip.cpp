/*
 * Turns WAV or Ogg Vorbis bytes, or samples made in code, into clips of interleaved floats.
 * LoadResource finds a file through ResourceFile, LoadFile reads it whole, and Decode picks a
 * decoder by the leading bytes, so the limits on channels and rate for loaded sound sit in the two
 * decoders. Create skips decoding and checks the same limits itself. Failed loads come back as
 * null, with the reason in the caller's error string.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "base/Format.h"
#include "engine/content/ContentPaths.h"

namespace Engine {
namespace {

// The size test comes first, so short input gives false instead of a read past its end. Finding
// "WAVE" at offset 8 needs 12 bytes, which is also where WavChunksFit starts to walk.
bool StartsWith(std::span<const uint8_t> bytes, const char* magic, size_t offset = 0) {
    size_t n = std::strlen(magic);
    return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, magic, n) == 0;
}

// Reads little-endian whatever the host's byte order; the caller must ensure that four bytes are
// there. Widening before the shift keeps a high top byte out of the sign bit of int. The bytes 24
// 08 00 00 give 0x0824, which is 2084.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// SDL allocates what a chunk header claims before it reads the chunk, so a
// damaged length would ask for up to 4 GB: every chunk must fit in the file.
bool WavChunksFit(std::span<const uint8_t> bytes, std::string& error) {
    size_t at = 12;  // after "RIFF", its size and "WAVE"
    while (at + 8 <= bytes.size()) {
        uint64_t length = ReadU32(bytes, at + 4);
        // The loop condition has shown that the 8-byte header fits, so the subtraction cannot
        // wrap. In a 100-byte file a chunk at 12 may claim up to 80 bytes.
        if (length > bytes.size() - at - 8) {
            error = Base::Format("the WAV file is damaged: chunk '{0}' claims {1} bytes, {2} are there",
                                 std::string(reinterpret_cast<const char*>(bytes.data() + at), 4), length,
                                 bytes.size() - at - 8);
            return false;
        }
        // A 5-byte chunk at 12 puts the next header at 12 + 8 + 5 + 1 = 26. A missing final pad
        // byte just ends the loop.
        at += 8 + static_cast<size_t>(length) + (length & 1);  // chunks are padded to even lengths
    }
    return true;
}

std::shared_ptr<AudioClipData> DecodeWav(std::span<const uint8_t> bytes, std::string& error) {
    if (!WavChunksFit(bytes, error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too, so it is not freed here. On success the buffer
    // belongs to SDL and must go back through SDL_FreeWAV on each way out.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) {
        error = Base::Format("not a readable WAV file ({0})", SDL_GetError());
        return nullptr;
    }
    if (format.channels < 1 || format.channels > 2 || format.freq <= 0) {
        SDL_FreeWAV(buffer);
        error = Base::Format("{0} channels at {1} Hz is not supported (mono or stereo only)",
                             static_cast<int>(format.channels), format.freq);
        return nullptr;
    }
    // Convert to float at the same rate and channel count.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels, format.freq) < 0) {
        SDL_FreeWAV(buffer);
        error = Base::Format("unsupported WAV sample format ({0})", SDL_GetError());
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate result, len_mult
    // times the input. 1000 bytes of 16-bit sound become 2000 bytes, or 500 floats.
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = Base::Format("WAV conversion failed ({0})", SDL_GetError());
        return nullptr;
    }
    // len_cvt is filled in by a conversion; data that was already float keeps its loaded length.
    size_t bytesOut = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    auto data = std::make_shared<AudioClipData>();
    data->channels = format.channels;
    data->frequency = format.freq;
    data->samples.resize(bytesOut / sizeof(float));
    std::memcpy(data->samples.data(), work.data(), data->samples.size() * sizeof(float));
    return data;
}

std::shared_ptr<AudioClipData> DecodeOgg(std::span<const uint8_t> bytes, std::string& error) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    // The result counts frames per channel, not single samples. The output is malloc'd by
    // stb_vorbis, so it is released with free once it is copied or rejected.
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
    if (frames < 0 || !output) {
        error = "not a readable Ogg Vorbis file";
        return nullptr;
    }
    if (channels < 1 || channels > 2 || rate <= 0) {
        std::free(output);
        error = Base::Format("{0} channels at {1} Hz is not supported (mono or stereo only)", channels, rate);
        return nullptr;
    }
    auto data = std::make_shared<AudioClipData>();
    data->channels = channels;
    data->frequency = rate;
    data->samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    // Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5; the largest value, 32767, stays just
    // below 1.0.
    for (size_t i = 0; i < data->samples.size(); ++i) data->samples[i] = static_cast<float>(output[i]) / 32768.0f;
    std::free(output);
    return data;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0) return nullptr;
    auto data = std::make_shared<AudioClipData>();
    data->samples = std::move(samples);
    data->channels = channels;
    data->frequency = frequency;
    // Drops an incomplete last frame: 5 stereo samples become 4, so the sample count stays a
    // multiple of the channels.
    data->samples.resize(data->samples.size() - data->samples.size() % static_cast<size_t>(channels));
    // The constructor is private, which rules out make_shared here and in Decode.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(data)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const uint8_t> bytes, std::string& error) {
    std::shared_ptr<AudioClipData> data;
    if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WAVE", 8)) data = DecodeWav(bytes, error);
    else if (StartsWith(bytes, "OggS")) data = DecodeOgg(bytes, error);
    else error = "neither a WAV nor an Ogg Vorbis file";
    if (!data) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(data)));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The clip is named after the file without its extension, so Hit.wav becomes "Hit".
    return Decode(file.stem().string(), bytes, error);
}

std::filesystem::path AudioClip::ResourceFile(std::string_view path, std::string& error) {
    std::string normal;
    if (!ContentPaths::Normalise(path, normal, error)) return {};
    std::filesystem::path base = ContentPaths::Root() / "Resources" / normal;
    // The order decides when both files exist: the .wav wins.
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = base;
        // Appends rather than replaces an extension, so a resource called "Hit.v2" looks for
        // "Hit.v2.wav".
        file += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    error = Base::Format("no file {0}.wav or {0}.ogg", base.string());
    return {};
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path, std::string& error) {
    std::filesystem::path file = ResourceFile(path, error);
    // An empty path means ResourceFile has already set the error.
    return file.empty() ? nullptr : LoadFile(file, error);
}

// Divides in double and narrows at the end, which keeps long clips accurate: 66150 frames at 44100
// Hz last 1.5 seconds.
float AudioClip::length() const {
    return m_data->frequency > 0 ? static_cast<float>(static_cast<double>(samples()) / m_data->frequency) : 0.0f;
}

}  // namespace Engine
