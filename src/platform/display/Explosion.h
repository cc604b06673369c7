#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace zd {

/// A picture cut into squares that fly apart as a shock front from its centre reaches them. It starts when made and
/// goes on until its pieces are killed or it is destroyed.
class Explosion : public DisplayObject {
public:
    /// `frontSpeed` is in pixels a second.
    Explosion(BitmapDataPtr picture, int pieceSize, double strength, double frontSpeed);

    void killAllPieces();

    Rect contentBounds() const override;
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    struct Piece {
        PixelRect part;
        Point velocity;
        /// Seconds until the front reaches it.
        double delay;
    };

    void step();
    Point positionOf(const Piece& piece) const;
    Hit hitContent(Point) const override { return {}; }

    BitmapDataPtr _picture;
    std::vector<Piece> _pieces;
    double _age = 0;
};

} // namespace zd
