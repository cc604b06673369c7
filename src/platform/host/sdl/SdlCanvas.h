#pragma once

#include "platform/display/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace zd {

/// Draws the stage in an SDL window, letterboxed when their sizes differ. A picture that is neither scaled nor turned
/// lands on whole pixels, so that it stays crisp; any other is placed exactly.
class SdlCanvas : public Canvas {
public:
    enum class Renderer {
        /// An accelerated one if there is one.
        Any,
        /// SDL's own, which draws on the processor.
        Software,
    };

    /// Takes another renderer where that one is missing. Throws if there is none at all.
    SdlCanvas(SDL_Window* window, bool waitForDisplay, Renderer renderer = Renderer::Any);

    /// Whether SDL's own renderer draws, on the processor.
    bool drawsInSoftware() const { return _software; }
    /// All of the window, in real pixels.
    PixelRect output() const;
    /// From the stage to the window's real pixels.
    Matrix view() const;

    /// Draws the stage and shows it.
    void present();
    /// Draws the stage and reads it back.
    Image capture();
    /// Paints a picture and hands it to the renderer, so that showing it later costs nothing.
    void prepare(const BitmapData& bitmap);

    void drawBitmap(const BitmapData& bitmap, const PixelRect& part, const Matrix& transform, double alpha) override;
    void fillRect(const Rect& rect, Pixel colour, const Matrix& transform) override;
    void setClip(const std::optional<Rect>& clip) override;

private:
    void drawStage();
    /// `source` is the part of the texture, in fractions of its size.
    void drawQuad(const Rect& rect, const Matrix& transform, Pixel colour, SDL_Texture* texture, const Rect& source);
    /// SDL's own renderer copies whole texels to a rectangle at a fraction of the cost of two triangles. False if the
    /// picture is mirrored or its part is not in whole texels.
    bool drawUpright(const Rect& rect, const Matrix& toWindow, Pixel colour, SDL_Texture* texture, const Rect& source);
    /// SDL's own renderer draws triangles unsmoothed, but turns a whole picture smoothly. False if it is skewed.
    bool drawTurned(const Rect& rect, const Matrix& toWindow, Pixel colour, SDL_Texture* texture, const Rect& source);

    std::shared_ptr<SDL_Renderer> _renderer;
    bool _software = false;
    BitmapData _white{1, 1, Pixel{255, 255, 255, 255}};
    Matrix _view;
};

} // namespace zd
