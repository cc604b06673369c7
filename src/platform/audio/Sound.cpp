#include "platform/audio/Sound.h"

#include "platform/core/Embedded.h"

#include <algorithm>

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

    std::vector<int16_t> samples(uint64_t{data.size() / frameSize} * SAMPLE_RATE / rate);
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<int16_t>(littleEndianAt(data, index * rate / SAMPLE_RATE * frameSize, 2));
    return std::make_shared<Sound>(std::move(samples));
}

} // namespace zd
