/*
 * Draws a monster's portrait as a PNG from three table indexes, which `Avatar::of` derives from a
 * student's number. Shapes are functions of a point that are negative inside, so they can be
 * grown, inverted and overlapped by arithmetic. Later fills cover earlier ones, so `toPng` goes
 * from back to front: sky, headgear, body, eyes, mouth and finally the frame's line. Numbers that
 * come from elsewhere must pass `exists` before `toPng`.
 */
#include "server/Avatar.h"

#include "server/Canvas.h"

namespace zd::server {

namespace {

/// The app shows a picture at its own size, beside the name in a row of buddies.
constexpr int PIXELS = 64;
// Positions and sizes below are in these units, not in pixels, with y growing downwards. `PIXELS`
// can change without touching the drawing.
constexpr double UNITS = 64;
constexpr double MIDDLE = UNITS / 2;
constexpr double LINE = 2.2;
constexpr double SIDES[] = {-1, 1};

constexpr Paint INK{0x2B1B4A};
constexpr Paint WHITE{0xFFFFFF};
constexpr Paint HORN{0xFFF9E8, 0xF0C878};
constexpr Paint TONGUE{0xFF7AB6};
constexpr Paint BLUSH{0xFF4F9A, 0xFF4F9A, 0.5};
constexpr Paint GLOSS{0xFFFFFF, 0xFFFFFF, 0.6};

struct Colours {
    Paint skin, sky;
};

// A row's position is its number in addresses and in `Avatar::of`, so reordering or adding rows
// changes the monsters that students already have.
constexpr Colours COLOURS[] = {
    {{0xA9EE5B, 0x4FB52B}, {0xEADDFF, 0xC4A2FF}}, {{0xFFB05A, 0xF0692C}, {0xD5F5FF, 0x8FDCFF}},
    {{0xFF93C0, 0xEE559A}, {0xD6FFF3, 0x8DEBD0}}, {{0x6FD8F7, 0x2FA6E4}, {0xFFF9E8, 0xFFE08A}},
    {{0xC4A2FF, 0x8F66F0}, {0xF0FFD6, 0xBDF080}}, {{0x5FEBC8, 0x22BBA2}, {0xFFE6F0, 0xFFB3D3}},
};

// `Count` must stay last, as it gives the number of real choices.
enum class Headgear { Horns, Feelers, Ears, Tuft, Fins, Count };
enum class Eyes { One, Two, Three, Wink };
enum class Mouth { Laugh, Fangs, Tongue };

struct Face {
    Eyes eyes;
    Mouth mouth;
};

constexpr Face FACES[] = {
    {Eyes::Wink, Mouth::Tongue}, {Eyes::Two, Mouth::Laugh}, {Eyes::One, Mouth::Fangs},    {Eyes::Three, Mouth::Laugh},
    {Eyes::Two, Mouth::Fangs},   {Eyes::One, Mouth::Laugh}, {Eyes::Three, Mouth::Tongue},
};

// The counts share no factor, so that a student's number runs through every combination.
constexpr std::int64_t COLOUR_COUNT = std::size(COLOURS);
// A seventh colour would share the factor 7 with the faces, and the 7 * 5 * 7 = 245 combinations
// would shrink to 35 that students can get.
constexpr std::int64_t HEADGEAR_COUNT = static_cast<std::int64_t>(Headgear::Count);
constexpr std::int64_t FACE_COUNT = std::size(FACES);

/// A point `x` to the right of the portrait's middle line.
Point at(double x, double y) {
    return {MIDDLE + x, y};
}

// Fills the shape grown by `line` with ink and then the shape itself over it, which leaves a rim
// of that width outside the shape.
void outlined(Canvas& canvas, const Shape& shape, const Paint& paint, double line = LINE) {
    canvas.fill([&](Point p) { return shape(p) - line; }, INK);
    canvas.fill(shape, paint);
}

// Draws each piece twice, mirrored by `side`. The body is filled later and hides the lower ends.
void drawHeadgear(Canvas& canvas, Headgear headgear, const Paint& skin) {
    for (const double side : SIDES) {
        switch (headgear) {
        case Headgear::Horns: outlined(canvas, limb(at(side * 12, 23), 5.5, at(side * 19, 8), 1), HORN); break;
        case Headgear::Feelers:
            canvas.fill(limb(at(side * 7, 20), 1.2, at(side * 13, 9), 1.2), INK);
            outlined(canvas, disc(at(side * 13, 9), 3), skin);
            break;
        case Headgear::Ears:
            outlined(canvas, disc(at(side * 17, 19), 7), skin);
            canvas.fill(disc(at(side * 17, 19), 3.6), {0xFFD6E6});
            break;
        case Headgear::Tuft: outlined(canvas, limb(at(side * 5, 20), 3.5, at(side * 10, 10), 1.5), skin); break;
        default:
            outlined(canvas, limb(at(side * 17, 32), 4, at(side * 27, 27), 0.8), skin);
            outlined(canvas, limb(at(side * 13, 26), 5, at(side * 23, 14), 0.8), skin);
        }
    }
    // The middle strand is drawn once, after the loop, so that it lies over both side strands.
    if (headgear == Headgear::Tuft) outlined(canvas, limb(at(0, 20), 4, at(0, 7), 1.8), skin);
}

// The parts scale with the radius: at 8.5 the pupil's is 8.5 * 0.56 = 4.76. The glint sits up and
// to the left in both eyes of a pair, as it isn't mirrored.
void drawEye(Canvas& canvas, Point centre, double radius) {
    outlined(canvas, disc(centre, radius), WHITE, 1.6);
    const Point pupil{centre.x + radius * 0.1, centre.y + radius * 0.12};
    canvas.fill(disc(pupil, radius * 0.56), INK);
    canvas.fill(disc({pupil.x - radius * 0.2, pupil.y - radius * 0.22}, radius * 0.2), WHITE);
}

void drawEyes(Canvas& canvas, Eyes eyes) {
    switch (eyes) {
    case Eyes::One: drawEye(canvas, at(0, 32), 8.5); break;
    case Eyes::Two:
        for (const double side : SIDES) drawEye(canvas, at(side * 7.8, 33), 6);
        break;
    case Eyes::Three:
        for (const double side : SIDES) drawEye(canvas, at(side * 11, 35), 4.4);
        // Comes last because the outlines meet: the centres are about 12.1 apart, and the outlined
        // radii add up to 6 + 6.8 = 12.8.
        drawEye(canvas, at(0, 30), 5.2);
        break;
    case Eyes::Wink:
        drawEye(canvas, at(-7.8, 33), 6);
        // A closed eye is the upper part of a ring.
        canvas.fill(overlap(edgeOf(disc(at(8.5, 36), 4.6), LINE), above(35.5)), INK);
        break;
    }
}

void drawMouth(Canvas& canvas, Mouth mouth) {
    if (mouth == Mouth::Laugh) {
        const Shape open = overlap(disc(at(0, 45.5), 10), below(45));
        canvas.fill(open, INK);
        canvas.fill(overlap(disc(at(0, 56), 5.5), disc(at(0, 45.5), 8.4)), TONGUE);
        for (const double side : SIDES) canvas.fill(roundedBox(at(side * 2.5, 47.6), 2, 1.6, 0.8), WHITE);
        return;
    }
    // The circle's lowest point is at 33 + 16 = 49, and cutting it at 45 leaves a shallow arc as
    // the mouth.
    const Shape smile = disc(at(0, 33), 16);
    // Negating the shape turns it inside out, so the tongue and fangs show only outside the circle
    // and seem to hang from the smile. The smile's line goes over their upper edges last.
    const Shape chin = [&](Point p) { return -smile(p); };
    if (mouth == Mouth::Tongue) {
        outlined(canvas, overlap(roundedBox(at(0, 50), 3.6, 5.5, 3.6), chin), TONGUE, 1.3);
    } else {
        for (const double side : SIDES)
            outlined(canvas, overlap(limb(at(side * 5.5, 47), 3, at(side * 5.5, 53), 0.6), chin), WHITE, 1.1);
    }
    canvas.fill(overlap(edgeOf(smile, LINE), below(45)), INK);
}

} // namespace

// Student 6 gets colour 0, headgear 1 and face 6. Student 210 gets 0, 0, 0 again, like number 0
// would.
Avatar Avatar::of(std::int64_t student) {
    return {student % COLOUR_COUNT, student % HEADGEAR_COUNT, student % FACE_COUNT};
}

bool Avatar::exists() const {
    const auto among = [](std::int64_t choice, std::int64_t count) { return choice >= 0 && choice < count; };
    return among(colour, COLOUR_COUNT) && among(headgear, HEADGEAR_COUNT) && among(face, FACE_COUNT);
}

std::string Avatar::toPng() const {
    const Colours& colours = COLOURS[colour];
    // Set in by half a line, 1.1 units, to leave room for the outline at the picture's edge.
    const Shape frame = roundedBox({MIDDLE, MIDDLE}, MIDDLE - LINE / 2, MIDDLE - LINE / 2, 12);

    Canvas canvas(PIXELS, UNITS);
    canvas.fill(frame, colours.sky);
    drawHeadgear(canvas, static_cast<Headgear>(headgear), colours.skin);
    // Reaches down to 52 + 34 = 86, past the picture's 64, so its fill and its line are both cut
    // to the frame.
    const Shape body = roundedBox(at(0, 52), 22, 34, 20);
    canvas.fill(overlap(body, frame), colours.skin);
    canvas.fill(overlap(edgeOf(body, LINE), frame), INK);
    canvas.fill(limb(at(-16, 29), 1.2, at(-11.5, 24), 1.2), GLOSS);
    for (const double side : SIDES) canvas.fill(roundedBox(at(side * 15.5, 44), 3.2, 2, 2), BLUSH);
    drawEyes(canvas, FACES[face].eyes);
    drawMouth(canvas, FACES[face].mouth);
    canvas.fill(edgeOf(frame, LINE), INK);
    return canvas.toPng();
}

} // namespace zd::server
