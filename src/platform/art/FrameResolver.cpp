/*
 * Works out one frame of a clip as a flat list of marks whose positions, colours and glyphs are
 * settled, so that painting has no variables left to look up. resolve enters addClip, which
 * gathers default variables along the lineage and then walks the layers through addLayers and
 * addLayer; an inner clip leads back into addClip. Each layer changes its own copy of the Context,
 * while _variables, _drawing and _effort are shared by the whole walk. The room taken up comes
 * back as return values, and a mask is applied once all layers of its clip are in.
 */
#include "platform/art/FrameResolver.h"

#include "platform/art/ArtError.h"
#include "platform/art/Caption.h"
#include "platform/art/Clip.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zd {
namespace {

using Key = Layer::Key;

// Layers may lie 64 deep. The next list down is refused, which also ends a clip that holds itself.
constexpr int MAX_LAYER_DEPTH = 64;
constexpr size_t MAX_LINEAGE = 16;
constexpr size_t MAX_EFFORT = 100'000;
constexpr size_t SHAPE_BYTES_PER_EFFORT = 100;
/// No art lies further than this from its origin, or is enlarged more.
constexpr double MAX_REACH = 100'000;
constexpr double DEFAULT_CAPTION_SIZE = 32;
constexpr uint32_t DEFAULT_CAPTION_FILL = 0x000000;
/// Forgives rounding errors.
constexpr double TOLERANCE = 1e-6;

Rect grown(const Rect& area, double margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Written as a negated "not more than", so that NaN, for which every such comparison is false, is
// refused too.
void requireWithinReach(std::initializer_list<double> numbers) {
    for (double number : numbers)
        if (!(std::abs(number) <= MAX_REACH)) throw std::invalid_argument("a layer is too large or too far out");
}

} // namespace

Lineage::Lineage(ArtFiles& files, const ClipDefinition& clip) : clips{&clip} {
    // Earlier clips are not compared, so a ring such as A like B like A is noticed only when 16
    // entries have piled up. A chain of more than 16 different clips is refused by the same test.
    while (!clips.back()->like.empty()) {
        // This refers to the definition itself and not to a slot of the vector, so it stays valid
        // when push_back moves the slots.
        const ClipDefinition& last = *clips.back();
        if (clips.size() == MAX_LINEAGE) throw ArtError(clip.file, "\"like\" goes round in a ring");
        clips.push_back(files.findClip(last.like));
        if (!clips.back()) throw ArtError(last.file, "there is no clip " + last.like);
    }
}

// The nearest clip that states a count decides, and 1 stands in when none does.
int Lineage::totalFrames() const {
    for (const ClipDefinition* clip : clips)
        if (clip->frames) return *clip->frames;
    return 1;
}

// An empty list counts as not given, so a clip cannot drop the labels it borrows. Where there are
// none at all, the last clip's empty list serves, because the returned reference must outlive the
// call.
const std::vector<FrameLabel>& Lineage::labels() const {
    for (const ClipDefinition* clip : clips)
        if (!clip->labels.empty()) return clip->labels;
    return clips.back()->labels;
}

/// A layer's values on one frame.
class FrameResolver::Values {
public:
    Values(const Layer& layer, int frame, const ArtVariables& variables)
        : _layer(layer), _frame(frame), _variables(variables) {}

    std::optional<ArtValue> find(Key key) const {
        const ArtValue* value = _layer.find(key);
        return value ? std::optional(value->evaluate(_frame, _variables)) : std::nullopt;
    }

    double number(Key key, double fallback) const {
        // Most are plain numbers, which are read where they lie rather than copied first.
        const ArtValue* value = _layer.find(key);
        if (!value) return fallback;
        return value->isNumber() ? value->number() : value->evaluate(_frame, _variables).number();
    }

    std::string text(Key key, std::string_view fallback = {}) const {
        const ArtValue* value = _layer.find(key);
        return value ? value->evaluate(_frame, _variables).text() : std::string(fallback);
    }

    // Both ends count: a layer during 5 to 10 shows on frame 5 and on frame 10.
    bool isShown() const {
        const auto during = find(Key::During);
        return !during || (_frame >= during->list(2)[0].number() && _frame <= during->list(2)[1].number());
    }

    // Read from right to left: the pivot goes to the origin, the layer is scaled, then turned,
    // then put back and shifted. With pivot x 10, scale 2 and x 5, the point 10 lands on 15 and
    // the point 12 on 19.
    Matrix matrix() const {
        Point pivot;
        if (const auto given = find(Key::Pivot)) pivot = {given->list(2)[0].number(), given->list(2)[1].number()};
        const double scale = number(Key::Scale, 1);
        return Matrix::translation(pivot.x + number(Key::X, 0), pivot.y + number(Key::Y, 0)) *
               Matrix::rotation(number(Key::Rotation, 0)) *
               Matrix::scaling(scale * number(Key::ScaleX, 1), scale * number(Key::ScaleY, 1)) *
               Matrix::translation(-pivot.x, -pivot.y);
    }

    std::optional<Rect> box() const {
        const auto given = find(Key::Box);
        if (!given) return std::nullopt;
        const auto& sides = given->list(4);
        Rect box{sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
        // The inset is given as left, top, right, bottom: a box 0, 0, 100, 50 with the inset 10,
        // 5, 10, 5 becomes 10, 5, 80, 40.
        if (const auto inset = find(Key::Inset)) {
            const auto& by = inset->list(4);
            box = {box.x + by[0].number(), box.y + by[1].number(), box.width - by[0].number() - by[2].number(),
                   box.height - by[1].number() - by[3].number()};
        }
        // A height can only shorten the box: 40 stays 40 when 60 is asked for, and becomes 25 for
        // 25.
        box.height = std::min(box.height, number(Key::Height, box.height));
        return box;
    }

    Paint paint(std::optional<uint32_t> defaultFill) const {
        Paint paint{defaultFill};
        if (const auto fill = find(Key::Fill)) {
            paint.top = (fill->isList() ? fill->list(2)[0] : *fill).colour();
            if (fill->isList()) paint.bottom = fill->list(2)[1].colour();
        }
        if (const auto stroke = find(Key::Stroke)) paint.stroke = stroke->colour();
        // Without a stroke the width stays 0, which addCaption relies on when it adds the width to
        // the extent.
        if (paint.stroke) paint.strokeWidth = std::max(0.0, number(Key::StrokeWidth, 1));
        return paint;
    }

private:
    const Layer& _layer;
    int _frame;
    const ArtVariables& _variables;
};

Drawing FrameResolver::resolve(const ClipDefinition& clip, int frame) {
    _drawing.bounds = blaming(clip.file, [&] { return addClip(clip, {frame, {}, 1, 0, &_drawing.children}); });
    return std::move(_drawing);
}

Rect FrameResolver::addClip(const ClipDefinition& clip, const Context& context) {
    const Lineage lineage(_files, clip);
    // This is thrown before the try below, so for an inner clip it is caught by the enclosing
    // clip, which asked for the frame.
    if (context.frame < 1 || context.frame > lineage.totalFrames())
        throw std::invalid_argument(fmt::format("{} has no frame {}", clip.file, context.frame));

    // These are defaults: a name that is already set, by a layer outside or by a clip nearer in
    // the lineage, keeps its value. Each may use those added before it.
    for (const ClipDefinition* definition : lineage.clips) {
        spend(1 + definition->with.size());
        blaming(definition->file, [&] {
            for (const auto& [name, value] : definition->with)
                if (!findVariable(_variables, name))
                    _variables.emplace_back(name, value.evaluate(context.frame, _variables));
        });
    }

    // A fault in borrowed layers may lie with either file.
    const ClipDefinition& owner = *lineage.clips.back();
    // Marks from here on belong to this clip, so a mask leaves alone what was drawn before it.
    const size_t firstMark = _drawing.marks.size();
    Rect bounds;
    try {
        bounds = addLayers(owner.layers, context);
    } catch (const std::invalid_argument& fault) {
        throw ArtError(&owner == &clip ? clip.file : fmt::format("{} (like {})", clip.file, owner.file), fault.what());
    }

    // The first child with the mask's name cuts the clip, and its area replaces the united bounds
    // as the room that the clip takes up.
    for (const auto& [name, area] : *context.children) {
        if (name != Clip::MASK) continue;
        cutOff(firstMark, area);
        return area;
    }
    return bounds;
}

Rect FrameResolver::addLayers(const std::vector<Layer>& layers, const Context& context) {
    if (context.depth > MAX_LAYER_DEPTH)
        throw std::invalid_argument("layers are nested too deeply, or a clip holds itself");
    Rect bounds;
    for (const Layer& layer : layers) {
        // Whatever a layer or the clip inside it adds to the variables goes again before its next
        // sibling. Doing it here also covers the early returns of addLayer.
        const size_t outerVariables = _variables.size();
        bounds = bounds.united(addLayer(layer, context));
        _variables.resize(outerVariables);
    }
    return bounds;
}

Rect FrameResolver::addLayer(const Layer& layer, Context context) {
    spend(1 + layer.with.size());
    // Collected apart first, so that the values see the variables from outside but not one
    // another.
    ArtVariables own;
    for (const auto& [name, value] : layer.with) own.emplace_back(name, value.evaluate(context.frame, _variables));
    _variables.insert(_variables.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));

    const Values values(layer, context.frame, _variables);
    // A layer that is off on this frame leaves no name either, so a mask cuts only on the frames
    // where it is shown.
    if (!values.isShown()) return {};
    const Matrix& m = context.matrix = context.matrix * values.matrix();
    requireWithinReach({m.a, m.b, m.c, m.d, m.tx, m.ty});
    // Alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, and no layer is more opaque than
    // what holds it.
    context.alpha *= std::clamp(values.number(Key::Alpha, 1), 0.0, 1.0);
    ++context.depth;
    std::string name = values.text(Key::Name);

    Rect bounds;
    switch (layer.kind) {
    case Layer::Kind::Shape: bounds = addShape(values, context); break;
    case Layer::Kind::Clip: bounds = addInnerClip(values, context); break;
    case Layer::Kind::Group: bounds = addLayers(layer.layers, context); break;
    case Layer::Kind::Caption: bounds = addCaption(values, context); break;
    case Layer::Kind::Box: bounds = addBox(values, context); break;
    }
    requireWithinReach({bounds.x, bounds.y, bounds.right(), bounds.bottom()});
    if (!name.empty()) context.children->emplace_back(std::move(name), bounds);
    return bounds;
}

Rect FrameResolver::addShape(const Values& values, const Context& context) {
    const std::string name = values.text(Key::Shape);
    if (name.empty()) return {};
    const auto shape = _files.findShape(name);
    if (!shape) throw std::invalid_argument("there is no shape " + name);
    // A shape costs by its weight, on top of the layer's own 1: a weight of 5000 adds 50.
    spend(shape->weight() / SHAPE_BYTES_PER_EFFORT);
    return addMark(ShapeFigure{shape, shape->colours(_variables)}, shape->bounds(), context);
}

Rect FrameResolver::addInnerClip(const Values& values, Context context) {
    const std::string name = values.text(Key::Clip);
    if (name.empty()) return {};
    const ClipDefinition* clip = _files.findClip(name);
    if (!clip) throw std::invalid_argument("there is no clip " + name);
    // A fresh list keeps the inner clip's names, and so its mask, out of the outer clip.
    Children children;
    // A frame worked out as 2.9999999 reaches toInt as 3.0000009, so a rounding error does not
    // leave it below the whole number.
    context.frame = toInt(values.number(Key::Frame, 1) + TOLERANCE);
    context.children = &children;
    return addClip(*clip, context);
}

Rect FrameResolver::addCaption(const Values& values, const Context& context) {
    const Caption caption{values.text(Key::Caption),
                          values.text(Key::Font, "display"),
                          values.text(Key::Align, "centre"),
                          values.number(Key::Size, DEFAULT_CAPTION_SIZE),
                          values.box(),
                          values.paint(DEFAULT_CAPTION_FILL)};
    spend(caption.text.size());
    CaptionFigure figure = caption.typeset();
    if (figure.ink.isEmpty()) return {};
    // The ink leaves out the outline, so the stroke's width is added on each side. This has to
    // come before the figure is moved away.
    const Rect extent = grown(figure.ink, caption.paint.strokeWidth);
    return addMark(std::move(figure), extent, context);
}

Rect FrameResolver::addBox(const Values& values, const Context& context) {
    const BoxFigure figure{*values.box(), values.number(Key::Radius, 0), values.paint({})};
    if (figure.box.isEmpty()) return {};
    // An unpainted box makes no mark but still reports its area, so it can serve as a mask or mark
    // out a named place.
    if (!figure.paint.top && !figure.paint.stroke) return context.matrix.map(figure.box);
    return addMark(figure, figure.box, context);
}

// A figure that is fully transparent is not drawn, yet its bounds still count.
Rect FrameResolver::addMark(decltype(Mark::figure) figure, const Rect& extent, const Context& context) {
    const Rect bounds = context.matrix.map(extent);
    if (context.alpha > 0 && !bounds.isEmpty())
        _drawing.marks.push_back({std::move(figure), context.matrix, context.alpha, bounds});
    return bounds;
}

void FrameResolver::cutOff(size_t firstMark, const Rect& mask) {
    const auto first = _drawing.marks.begin() + static_cast<ptrdiff_t>(firstMark), end = _drawing.marks.end();
    const Rect room = grown(mask, TOLERANCE);
    // Marks that all lie within the mask stay without a cut. Otherwise each gets one, narrowed
    // further where an inner clip has already set its own.
    if (std::all_of(first, end, [&](const Mark& mark) { return encloses(room, mark.bounds); })) return;
    for (auto mark = first; mark != end; ++mark) {
        mark->cut = mark->cut ? mark->cut->intersected(mask) : mask;
        mark->bounds = mark->bounds.intersected(mask);
    }
}

// The total runs over the whole frame, inner clips included, and is never reset; exactly 100,000
// still passes.
void FrameResolver::spend(size_t effort) {
    _effort += effort;
    if (_effort > MAX_EFFORT) throw std::invalid_argument("a frame has too much in it");
}

} // namespace zd
