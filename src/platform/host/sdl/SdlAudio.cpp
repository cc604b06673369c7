/*
 * Lets SDL pull sound from a mixer, which has to outlive the object, as object and callback hold
 * only its address.
 */
#include "platform/host/sdl/SdlAudio.h"

#include <SDL.h>

namespace zd {
namespace {

void fillBuffer(void* mixer, uint8_t* bytes, int length) {
    // SDL counts in bytes: 1024 of them are 512 samples.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<int16_t*>(bytes), length / sizeof(int16_t)});
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(Mixer& mixer, uint16_t bufferSamples) {
    try {
        return std::unique_ptr<SdlAudio>(new SdlAudio(mixer, bufferSamples));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

SdlAudio::SdlAudio(Mixer& mixer, uint16_t bufferSamples) : _audio(SDL_INIT_AUDIO, "No audio"), _mixer(mixer) {
    const SDL_AudioSpec wanted{.freq = Sound::SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = bufferSamples,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    // No change of format is allowed, so SDL converts for a device that differs.
    _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (_device == 0) throwSdlError("No audio device");
    // The device opens paused, so this comes before the first callback.
    _mixer.setAudible(true);
    SDL_PauseAudioDevice(_device, SDL_FALSE);
}

SdlAudio::~SdlAudio() {
    _mixer.setAudible(false);
    SDL_CloseAudioDevice(_device);
}

} // namespace zd
