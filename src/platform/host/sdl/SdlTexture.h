#pragma once

#include "platform/display/BitmapData.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zd {

/// Whether the renderer is SDL's own, which draws on the processor.
bool rendersInSoftware(SDL_Renderer* renderer);

/// A picture's pixels inside an SDL renderer. It may outlive the renderer, which then takes the pixels with it.
class SdlTexture : public Texture {
public:
    /// The picture's texture in that renderer, made on first use.
    static const SdlTexture& of(const BitmapData& bitmap, const std::shared_ptr<SDL_Renderer>& renderer);

    SdlTexture(const Image& image, const std::shared_ptr<SDL_Renderer>& renderer);
    ~SdlTexture() override;

    /// Null when the renderer refused the picture.
    SDL_Texture* handle() const { return _handle; }
    /// Readies the texture for drawing tinted, its pixels multiplied by the tint, and gives the colour that its
    /// vertices must have. A picture as it is takes white at its opacity.
    Pixel prepare(Pixel tint) const;
    /// Readies the texture to be drawn smoothed, scaled or turned.
    void readyForSmoothing() const;
    /// Takes that part of the picture again. False if it cannot, and the texture must be made afresh.
    bool update(const Image& image, const PixelRect& area) const;

private:
    std::weak_ptr<SDL_Renderer> _renderer;
    bool _opaque;
    SDL_Texture* _handle;
    bool _premultiplied = false;
    /// Whether red and blue are changed round, for a renderer that blends only straight alpha.
    bool _windowOrder = false;
    /// Whether the clear pixels at its edges are yet to take their neighbours' colours.
    mutable bool _edgesToReady = false;
};

} // namespace zd
