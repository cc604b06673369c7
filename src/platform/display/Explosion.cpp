/*
 * Cuts a picture into a grid of pieces and works out each one's velocity and delay once, at the
 * start. After that only a shared age advances with each frame of the Clock, and both drawing and
 * bounds derive the positions from it. Killing the pieces ends the listening too.
 */
#include "platform/display/Explosion.h"

#include "platform/display/Canvas.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace zd {
namespace {

/// Picture sizes a second that one unit of strength gives to a piece at the centre; further out it gives less.
constexpr double SPEED_PER_STRENGTH = 1.2;

} // namespace

Explosion::Explosion(BitmapDataPtr picture, int pieceSize, double strength, double frontSpeed)
    : _picture(std::move(picture)) {
    const Rect whole = _picture->rect().toRect();
    const double size = std::max(whole.width, whole.height);
    for (int y = 0; y < _picture->height(); y += pieceSize) {
        for (int x = 0; x < _picture->width(); x += pieceSize) {
            // Pieces at the right and bottom edges are cut short: a width of 25 in steps of 10
            // gives 10, 10 and 5.
            const PixelRect part{x, y, std::min(pieceSize, _picture->width() - x),
                                 std::min(pieceSize, _picture->height() - y)};
            const Point away = part.toRect().centre() - whole.centre();
            const double distance = away.length();
            // A piece right at the centre has no direction of its own, so it goes straight up.
            const Point direction = distance > 0 ? away / distance : Point{0, -1};
            // With strength 1 and size 100, a piece 50 from the centre gets 1.2 * 100 / 1.5 = 80
            // pixels a second.
            const double speed = strength * SPEED_PER_STRENGTH * size / (1 + distance / size);
            _pieces.push_back({part, direction * speed, distance / frontSpeed});
        }
    }
    Clock::getInstance().addEventListener(Clock::BEGIN_FRAME, this, &Explosion::step);
}

void Explosion::killAllPieces() {
    Clock::getInstance().removeEventListeners(this);
    _pieces.clear();
    invalidate();
}

void Explosion::step() {
    change(_age, _age + Seconds(Clock::getInstance().frameTime()).count());
}

Point Explosion::positionOf(const Piece& piece) const {
    // Until the age passes its delay, a piece stays at its place in the picture.
    return piece.part.toRect().topLeft() + piece.velocity * std::max(0.0, _age - piece.delay);
}

Rect Explosion::contentBounds() const {
    Rect bounds;
    for (const Piece& piece : _pieces) {
        const Point at = positionOf(piece);
        bounds = bounds.united({at.x, at.y, double(piece.part.width), double(piece.part.height)});
    }
    return bounds;
}

void Explosion::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    for (const Piece& piece : _pieces) {
        const Point at = positionOf(piece);
        canvas.drawBitmap(*_picture, piece.part, transform * Matrix::translation(at.x, at.y), alpha);
    }
}

} // namespace zd
