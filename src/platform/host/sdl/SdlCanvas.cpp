#include "platform/host/sdl/SdlCanvas.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/host/sdl/SdlSubsystem.h"
#include "platform/host/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zd {
namespace {

/// Halves go down, which picks the same pixels as sampling at their centres does.
double snapped(double position) {
    return std::ceil(position - 0.5);
}

/// Whether the transform does no more than move a picture of that size, give or take rounding errors.
bool onlyMoves(const Matrix& transform, const Rect& picture) {
    constexpr double UNSEEN_PIXELS = 0.05;
    const double distortion =
        std::max({std::abs(transform.a - 1), std::abs(transform.b), std::abs(transform.c), std::abs(transform.d - 1)});
    return distortion * std::max(picture.width, picture.height) < UNSEEN_PIXELS;
}

/// Draws the part's inner edges in by half a pixel, so that smoothing takes nothing from beyond them.
Rect keptApart(const PixelRect& part, const BitmapData& bitmap) {
    const auto margin = [](bool inner) { return inner ? 0.5 : 0; };
    const Point first{margin(part.x > 0), margin(part.y > 0)};
    const Point last{margin(part.x + part.width < bitmap.width()), margin(part.y + part.height < bitmap.height())};
    return {part.x + first.x, part.y + first.y, part.width - first.x - last.x, part.height - first.y - last.y};
}

/// How far from upright a picture may be turned and still be drawn as an upright one.
constexpr double TURN_UNSEEN = 1e-6;

/// A part of a texture, given in fractions of its size, in the texture's texels.
struct Texels {
    SDL_Rect part;
    /// Whether the part's edges fall between texels, so that it takes each of its texels whole.
    bool whole;
};

Texels texelsOf(SDL_Texture* texture, const Rect& source) {
    constexpr double UNSEEN_TEXEL = 1e-6;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const double edges[] = {source.x * width, source.y * height, source.right() * width, source.bottom() * height};
    const int left = roundToInt(edges[0]), top = roundToInt(edges[1]);
    const int right = roundToInt(edges[2]), bottom = roundToInt(edges[3]);
    const bool whole = std::abs(edges[0] - left) <= UNSEEN_TEXEL && std::abs(edges[1] - top) <= UNSEEN_TEXEL &&
                       std::abs(edges[2] - right) <= UNSEEN_TEXEL && std::abs(edges[3] - bottom) <= UNSEEN_TEXEL;
    return {{left, top, right - left, bottom - top}, whole};
}

/// Draws with the texture tinted by the colour, and leaves it untinted.
template <class Draw>
bool drawTinted(SDL_Texture* texture, Pixel colour, Draw draw) {
    const bool tinted = colour != Pixel{255, 255, 255, 255};
    if (tinted) {
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
    }
    const bool drawn = draw();
    if (tinted) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    return drawn;
}

/// The index by which SDL knows the renderer, or -1 for any.
int rendererIndex(SdlCanvas::Renderer renderer) {
    if (renderer == SdlCanvas::Renderer::Any) return -1;
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::strcmp(info.name, "software") == 0) return index;
    }
    return -1;
}

Rect stageRect() {
    return PixelRect{0, 0, Stage::getInstance().stageWidth(), Stage::getInstance().stageHeight()}.toRect();
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Window* window, bool waitForDisplay, Renderer kind) {
    // SDL joins quads with the same texture into one call, but by default not when the user has named a renderer.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, rendererIndex(kind), waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) throwSdlError("Cannot draw in the window");
    _renderer.reset(renderer, SDL_DestroyRenderer);
    _software = rendersInSoftware(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
}

PixelRect SdlCanvas::output() const {
    PixelRect output;
    SDL_GetRendererOutputSize(_renderer.get(), &output.width, &output.height);
    return output;
}

Matrix SdlCanvas::view() const {
    const Rect window = output().toRect();
    const Rect stage = stageRect();
    const double scale = std::min(window.width / stage.width, window.height / stage.height);
    const Point corner = window.centre() - stage.centre() * scale;
    return {scale, 0, 0, scale, snapped(corner.x), snapped(corner.y)};
}

void SdlCanvas::drawStage() {
    _view = view();
    SDL_RenderClear(_renderer.get());
    Stage::getInstance().render(*this);
}

void SdlCanvas::present() {
    drawStage();
    SDL_RenderPresent(_renderer.get());
}

Image SdlCanvas::capture() {
    drawStage();
    Image image(output().width, output().height);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                             image.width() * static_cast<int>(sizeof(Pixel))) != 0)
        throwSdlError("Cannot read the picture back");
    // What a window keeps in its alpha channel, if it has one, is never shown.
    std::for_each_n(image.data(), image.width() * image.height(), [](Pixel& pixel) { pixel.a = 255; });
    return image;
}

void SdlCanvas::prepare(const BitmapData& bitmap) {
    SdlTexture::of(bitmap, _renderer);
}

void SdlCanvas::drawBitmap(const BitmapData& bitmap, const PixelRect& part, const Matrix& transform, double alpha) {
    const Rect picture = PixelRect{0, 0, part.width, part.height}.toRect();
    const auto opacity = static_cast<uint8_t>(std::clamp(roundToInt(alpha * 255), 0, 255));
    // What cannot be seen is not even painted.
    if (opacity == 0 || transform.map(picture).intersected(clip().value_or(stageRect())).isEmpty()) return;
    const SdlTexture& texture = SdlTexture::of(bitmap, _renderer);
    if (!texture.handle()) return;

    const bool crisp = onlyMoves(transform, picture);
    const bool asItIs = crisp && _view.a == 1;
    if (!asItIs) texture.readyForSmoothing();
    const Rect source = asItIs ? part.toRect() : keptApart(part, bitmap);
    drawQuad(picture, crisp ? Matrix::translation(snapped(transform.tx), snapped(transform.ty)) : transform,
             texture.prepare({opacity, opacity, opacity, opacity}), texture.handle(),
             Matrix::scaling(1.0 / bitmap.width(), 1.0 / bitmap.height()).map(source));
}

void SdlCanvas::fillRect(const Rect& rect, Pixel colour, const Matrix& transform) {
    // A fill as faint as those that only make a box answer the pointer changes no colour by more than a level.
    if (colour.a <= 1 || rect.isEmpty()) return;
    // SDL's own renderer fills a rectangle in a fraction of the time that it takes to stretch a picture over it.
    if (_software) {
        SDL_SetRenderDrawBlendMode(_renderer.get(), colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return drawQuad(rect, transform, colour.straight(), nullptr, {});
    }
    // Drawn as a picture is, a fill costs OpenGL on the processor no second kind of drawing to make ready.
    const SdlTexture& white = SdlTexture::of(_white, _renderer);
    if (white.handle()) drawQuad(rect, transform, white.prepare(colour), white.handle(), {0, 0, 1, 1});
}

void SdlCanvas::setClip(const std::optional<Rect>& clip) {
    Canvas::setClip(clip);
    const Rect area = _view.map(clip.value_or(stageRect()).intersected(stageRect()));
    const int left = toInt(snapped(area.x));
    const int top = toInt(snapped(area.y));
    SDL_Rect pixels{left, top, toInt(snapped(area.right())) - left, toInt(snapped(area.bottom())) - top};
    // To SDL an empty rectangle means no clipping at all.
    if (SDL_RectEmpty(&pixels)) pixels = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(_renderer.get(), &pixels);
}

void SdlCanvas::drawQuad(const Rect& rect, const Matrix& transform, Pixel colour, SDL_Texture* texture,
                         const Rect& source) {
    const Matrix toWindow = _view * transform;
    const bool turned = std::abs(toWindow.b) > TURN_UNSEEN || std::abs(toWindow.c) > TURN_UNSEEN;
    if (_software && texture &&
        (turned ? drawTurned(rect, toWindow, colour, texture, source)
                : drawUpright(rect, toWindow, colour, texture, source)))
        return;
    const auto corner = [&](int across, int down) {
        const Point position = toWindow.map(Point{rect.x + across * rect.width, rect.y + down * rect.height});
        return SDL_Vertex{{float(position.x), float(position.y)},
                          {colour.r, colour.g, colour.b, colour.a},
                          {float(source.x + across * source.width), float(source.y + down * source.height)}};
    };
    const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), texture, corners, 4, TRIANGLES, 6);
}

bool SdlCanvas::drawUpright(const Rect& rect, const Matrix& toWindow, Pixel colour, SDL_Texture* texture,
                            const Rect& source) {
    // A mirrored picture is no rectangle to SDL.
    if (toWindow.a <= 0 || toWindow.d <= 0) return false;
    // Only whole texels are copied so; a part drawn in from its edges for smoothing is drawn as a quad.
    const Texels texels = texelsOf(texture, source);
    if (!texels.whole) return false;
    const Point first = toWindow.map(rect.topLeft());
    const Point last = toWindow.map(Point{rect.right(), rect.bottom()});
    const SDL_FRect target{float(first.x), float(first.y), float(last.x) - float(first.x),
                           float(last.y) - float(first.y)};
    return drawTinted(texture, colour,
                      [&] { return SDL_RenderCopyF(_renderer.get(), texture, &texels.part, &target) == 0; });
}

bool SdlCanvas::drawTurned(const Rect& rect, const Matrix& toWindow, Pixel colour, SDL_Texture* texture,
                           const Rect& source) {
    const double across = std::hypot(toWindow.a, toWindow.b);
    const double down = std::hypot(toWindow.c, toWindow.d);
    // Only a turn, a scaling and a mirror keep a rectangle one.
    if (std::abs(toWindow.a * toWindow.c + toWindow.b * toWindow.d) > TURN_UNSEEN * across * down) return false;
    const Point centre = toWindow.map(rect.centre());
    const SDL_FRect target{static_cast<float>(centre.x - across * rect.width / 2),
                           static_cast<float>(centre.y - down * rect.height / 2),
                           static_cast<float>(across * rect.width), static_cast<float>(down * rect.height)};
    const SDL_Rect part = texelsOf(texture, source).part;
    const bool mirrored = toWindow.a * toWindow.d - toWindow.b * toWindow.c < 0;

    // Blended, a turned picture's edges are smoothed too.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return drawTinted(texture, colour, [&] {
        return SDL_RenderCopyExF(_renderer.get(), texture, &part, &target,
                                 toDegrees(std::atan2(toWindow.b, toWindow.a)), nullptr,
                                 mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) == 0;
    });
}

} // namespace zd
