#include "platform/audio/Sound.h"

#include "platform/core/Embedded.h"

#ifdef __EMSCRIPTEN__
#define DR_MP3_IMPLEMENTATION
#define DR_MP3_NO_STDIO
#include <dr_mp3.h>
#else
#include <mpg123.h>
#endif

#include <algorithm>
#include <array>
#include <memory>

namespace zd {
namespace {

constexpr size_t CHUNK_HEADER = 8;
constexpr uint32_t MIN_SAMPLE_RATE = 8000;

uint32_t littleEndianAt(std::string_view bytes, size_t offset, size_t length) {
    uint32_t value = 0;
    while (length-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + length]);
    return value;
}

/// The content of the first chunk of that name; empty when there is none.
std::string_view findChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= CHUNK_HEADER) {
        const std::string_view content = chunks.substr(CHUNK_HEADER, littleEndianAt(chunks, 4, 4));
        if (chunks.starts_with(name)) return content;
        chunks.remove_prefix(std::min(chunks.size(), CHUNK_HEADER + content.size() + content.size() % 2));
    }
    return {};
}

/// Keeps, for each of our samples, the one of the source that falls at its time.
std::vector<int16_t> atOurRate(const std::vector<int16_t>& samples, uint64_t rate) {
    std::vector<int16_t> ours(samples.size() * Sound::SAMPLE_RATE / rate);
    for (size_t index = 0; index < ours.size(); ++index) ours[index] = samples[index * rate / Sound::SAMPLE_RATE];
    return ours;
}

/// One channel of 16-bit samples at the file's own rate. The rate is 0 when the file cannot be read or is too long.
struct Decoded {
    std::vector<int16_t> samples;
    uint64_t rate = 0;
};

/// A longer sound would take too much memory.
bool isTooLong(const Decoded& decoded) {
    constexpr uint64_t MAX_SECONDS = 600;
    return decoded.rate > 0 && decoded.samples.size() > MAX_SECONDS * decoded.rate;
}

#ifdef __EMSCRIPTEN__
Decoded decodeMp3(std::string_view bytes) {
    drmp3 decoder;
    if (!drmp3_init_memory(&decoder, bytes.data(), bytes.size(), nullptr)) return {};
    const std::unique_ptr<drmp3, void (*)(drmp3*)> closing(&decoder, drmp3_uninit);
    const uint32_t channels = decoder.channels;
    if (channels == 0) return {};

    // The channels are mixed into one.
    Decoded decoded{.rate = decoder.sampleRate};
    std::array<int16_t, 4096> buffer{};
    while (const drmp3_uint64 frames = drmp3_read_pcm_frames_s16(&decoder, buffer.size() / channels, buffer.data())) {
        for (size_t frame = 0; frame < frames; ++frame) {
            int sum = 0;
            for (uint32_t channel = 0; channel < channels; ++channel) sum += buffer[frame * channels + channel];
            decoded.samples.push_back(static_cast<int16_t>(sum / static_cast<int>(channels)));
        }
        if (isTooLong(decoded)) return {};
    }
    return decoded;
}
#else
Decoded decodeMp3(std::string_view bytes) {
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, &error), mpg123_delete);
    if (!decoder) return {};
    // One channel of 16-bit samples, at the file's own rate.
    mpg123_param(decoder.get(), MPG123_FLAGS, MPG123_FORCE_MONO | MPG123_QUIET, 0);
    mpg123_format_none(decoder.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t index = 0; index < rateCount; ++index)
        mpg123_format(decoder.get(), rates[index], MPG123_MONO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder.get()) != MPG123_OK ||
        mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK)
        return {};

    Decoded decoded;
    for (std::array<int16_t, 4096> buffer{};;) {
        size_t bytesDone = 0;
        const int result = mpg123_read(decoder.get(), buffer.data(), sizeof(buffer), &bytesDone);
        decoded.samples.insert(decoded.samples.end(), buffer.begin(), buffer.begin() + bytesDone / sizeof(int16_t));
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
            decoded.rate = static_cast<uint64_t>(std::max(rate, 0L));
        } else if (result != MPG123_OK) {
            // Needing more bytes means that all have been read.
            return decoded;
        }
        if (isTooLong(decoded)) return {};
    }
}
#endif

} // namespace

SoundPtr Sound::named(std::string_view linkageName) {
    std::string path = "sounds/" + std::string(linkageName.substr(linkageName.find('.') + 1));
    std::replace(path.begin(), path.end(), '.', '/');
    path += ".wav";
    const SoundPtr sound = fromWav(findEmbedded(path).value_or(""));
    if (!sound) throw std::runtime_error("The sound assets/" + path + " is missing or malformed");
    return sound;
}

SoundPtr Sound::fromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return nullptr;
    const std::string_view format = findChunk(bytes.substr(12), "fmt ");
    const std::string_view data = findChunk(bytes.substr(12), "data");
    if (format.size() < 16 || data.empty()) return nullptr;

    const bool isPlain16Bit = littleEndianAt(format, 0, 2) == 1 && littleEndianAt(format, 14, 2) == 16;
    const size_t frameSize = littleEndianAt(format, 2, 2) * sizeof(int16_t);
    const uint64_t rate = littleEndianAt(format, 4, 4);
    if (!isPlain16Bit || frameSize == 0 || rate < MIN_SAMPLE_RATE) return nullptr;

    // The first channel alone is kept.
    std::vector<int16_t> samples(data.size() / frameSize);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<int16_t>(littleEndianAt(data, index * frameSize, 2));
    return std::make_shared<Sound>(atOurRate(samples, rate));
}

SoundPtr Sound::fromMp3(std::string_view bytes) {
    // Scanning on for a frame would find one by chance in many a file that is no sound at all.
    const bool startsAsMp3 = bytes.starts_with("ID3") || (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
                                                          (static_cast<uint8_t>(bytes[1]) & 0xE0) == 0xE0);
    if (!startsAsMp3) return nullptr;
    const Decoded decoded = decodeMp3(bytes);
    if (decoded.rate < MIN_SAMPLE_RATE || decoded.samples.empty()) return nullptr;
    return std::make_shared<Sound>(atOurRate(decoded.samples, decoded.rate));
}

} // namespace zd
