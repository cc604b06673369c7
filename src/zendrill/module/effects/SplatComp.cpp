/*
 * Gives a drop of slime its colour, a random shape and a random turn.
 */
#include "zendrill/module/effects/SplatComp.h"

#include "common/tools/MathTools.h"

namespace zd {
namespace {

constexpr int NUM_SHAPES = 6;

} // namespace

void SplatComp::chooseRandomSplat(std::string_view color) {
    if (color == SPLAT_DROP_GREEN || color == SPLAT_DROP_YELLOW || color == SPLAT_DROP_PINK)
        setCurAnimAr(createSequenceArray(color));
    // Picks one of the frames 0 to 5, after any change of colour, so the shape belongs to the new
    // sequence.
    overrideCurAnimFrame(MathTools::randomNumber(0, NUM_SHAPES - 1));
    setRotation(MathTools::randomNumber(0, 360));
}

} // namespace zd
