/*
 * Reads a subset of SVG into a list of styled paths and paints them. The Reader walks the tags
 * with a stack of open elements, each of which starts from its parent's style, and fills the
 * shape's paths, gradients and variables. Inks refer to gradients and variables by index, so those
 * lists must keep their order once read. To paint, colours first gives one colour for each
 * variable, and paint then turns each path's inks into brushes with that list.
 */
#include "platform/art/SvgShape.h"

#include "platform/art/ArtError.h"
#include "platform/art/SvgValues.h"
#include "platform/text/MarkupReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zd {
namespace {

constexpr size_t MAX_ELEMENT_DEPTH = 32;
constexpr size_t MAX_VARIABLES = 64;
constexpr size_t MAX_STOPS = 256;
constexpr double MAX_MAGNIFICATION = 1e4;

// "svg" and "g" have no outline of their own, but must be listed because an element is drawn only
// if its parent is.
constexpr std::string_view DRAWN[] = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
constexpr std::string_view GRADIENTS[] = {"linearGradient", "radialGradient"};
// These are accepted but not drawn, and neither is what they hold. An element in none of the lists
// is refused, even inside "defs".
constexpr std::string_view IGNORED[] = {"defs", "title", "desc", "metadata"};

template <size_t N>
bool isOneOf(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(names, names + N, name) != names + N;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// What stands between `opening` and ")", if the value has that form.
std::optional<std::string_view> argumentOf(std::string_view opening, std::string_view value) {
    // The opening does not end in ")", so a value that passes both tests is long enough for the
    // subtraction: "url(#a)" with the opening "url(#" gives "a".
    if (!value.starts_with(opening) || !value.ends_with(')')) return std::nullopt;
    return value.substr(opening.size(), value.size() - opening.size() - 1);
}

/// Puts the declarations of a "style" before the attributes, which they override.
void unfoldStyle(MarkupToken& tag) {
    std::string_view style = tag.attribute("style").value_or("");
    decltype(tag.attributes) declarations;
    while (!style.empty()) {
        const std::string_view declaration = style.substr(0, style.find(';'));
        // The last declaration may lack its semicolon, so the step is limited to what is left.
        style.remove_prefix(std::min(declaration.size() + 1, style.size()));
        if (const size_t colon = declaration.find(':'); colon != declaration.npos)
            declarations.emplace_back(trim(declaration.substr(0, colon)), declaration.substr(colon + 1));
    }
    tag.attributes.insert(tag.attributes.begin(), declarations.begin(), declarations.end());
}

std::optional<std::string_view> textOf(const MarkupToken& tag, std::string_view attribute) {
    const auto value = tag.attribute(attribute);
    return value ? std::optional(trim(*value)) : std::nullopt;
}

// Takes the first number and falls back if there is none. A percentage becomes a fraction, so an
// offset of 50% is 0.5; the fallback is not divided.
double numberOf(const MarkupToken& tag, std::string_view attribute, double fallback = 0) {
    const std::string_view value = textOf(tag, attribute).value_or("");
    const std::vector<double> numbers = parseSvgNumbers(value);
    return numbers.empty() ? fallback : numbers[0] / (value.ends_with('%') ? 100 : 1);
}

double fractionOf(const MarkupToken& tag, std::string_view attribute, double fallback) {
    return std::clamp(numberOf(tag, attribute, fallback), 0.0, 1.0);
}

Point pointOf(const MarkupToken& tag, std::string_view x, std::string_view y) {
    return {numberOf(tag, x), numberOf(tag, y)};
}

/// Either radius stands in for the other.
Point radiiOf(const MarkupToken& tag) {
    // The first of r, rx and ry that is given serves for x, and ry, if given, for y: rx 4 alone
    // gives 4 and 4, rx 4 with ry 2 gives 4 and 2.
    const double either = numberOf(tag, "r", numberOf(tag, "rx", numberOf(tag, "ry")));
    return {either, numberOf(tag, "ry", either)};
}

Path pathOf(const MarkupToken& tag) {
    if (tag.text == "path") return parseSvgPath(tag.attribute("d").value_or(""));
    if (tag.text == "rect")
        return Path::rectangle(
            {numberOf(tag, "x"), numberOf(tag, "y"), numberOf(tag, "width"), numberOf(tag, "height")}, radiiOf(tag));
    // A circle is a rectangle whose corners are rounded by half its size: cx 10 and r 5 give a
    // left edge of 5, a width of 10 and a radius of 5.
    if (tag.text == "circle" || tag.text == "ellipse") {
        const Point radii = radiiOf(tag), corner = pointOf(tag, "cx", "cy") - radii;
        return Path::rectangle({corner.x, corner.y, 2 * radii.x, 2 * radii.y}, radii);
    }
    // In path data, further pairs after an M are lines, so the points need only that letter in
    // front, and a Z behind to close a polygon.
    if (const auto points = tag.attribute("points"))
        return parseSvgPath(fmt::format("M{}{}", *points, tag.text == "polygon" ? "Z" : ""));
    Path path;
    if (tag.text == "line") {
        path.moveTo(pointOf(tag, "x1", "y1"));
        path.lineTo(pointOf(tag, "x2", "y2"));
    }
    return path;
}

// The pen comes in with the parent's values, and only attributes that are present change it. An
// unknown cap or join becomes butt or miter.
void readPen(const MarkupToken& tag, Pen& pen) {
    pen.width = numberOf(tag, "stroke-width", pen.width);
    if (const auto cap = textOf(tag, "stroke-linecap"))
        pen.cap = cap == "round" ? Pen::Cap::Round : cap == "square" ? Pen::Cap::Square : Pen::Cap::Butt;
    if (const auto join = textOf(tag, "stroke-linejoin"))
        pen.join = join == "round" ? Pen::Join::Round : join == "bevel" ? Pen::Join::Bevel : Pen::Join::Miter;
    if (const auto dashes = tag.attribute("stroke-dasharray")) pen.dashes = parseSvgNumbers(*dashes);
}

} // namespace

/// Fills a shape from its file.
class SvgShape::Reader {
public:
    explicit Reader(SvgShape& shape) : _shape(shape) {}

    // Faults are thrown as std::invalid_argument; the constructor ties them to the file.
    void read(std::string_view svg) {
        MarkupReader markup(svg);
        while (auto token = markup.next()) {
            if (token->kind == MarkupToken::Kind::Text) continue;
            // Both tests are negated so that a tag that opens and closes at once goes through
            // both, and leaves the stack as it was.
            if (token->kind != MarkupToken::Kind::Close) open(*token);
            if (token->kind != MarkupToken::Kind::Open) close(token->text);
        }
        if (!_open.empty()) throw std::invalid_argument(fmt::format("<{}> is never closed", _open.back().name));
        // readViewBox refuses a width or height of 0, so empty bounds mean that it never ran.
        if (_shape._bounds.isEmpty()) throw std::invalid_argument("there is no <svg>");
        // This has to wait for the end, since a gradient may be defined after the shapes that use
        // it.
        for (const auto& [id, index] : _ids)
            if (!_defined.count(id)) throw std::invalid_argument(fmt::format("there is no gradient \"{}\"", id));
    }

private:
    struct Element {
        std::string_view name;
        Style style;
        bool drawn = true;
        /// Which gradient it is, if it is one.
        std::optional<size_t> gradient;
    };

    void open(MarkupToken& tag) {
        if (_open.size() == MAX_ELEMENT_DEPTH) throw std::invalid_argument("elements are nested too deeply");
        // The first tag must be "svg", and no "svg" may stand inside another element.
        if (_open.empty() != (tag.text == "svg")) throw std::invalid_argument("one <svg> must hold everything else");
        unfoldStyle(tag);
        // A copy, because pushing the new element can move the stack's storage.
        const Element parent = _open.empty() ? Element{} : _open.back();
        Element element{tag.text, styleOf(tag, parent.style),
                        parent.drawn && isOneOf(tag.text, DRAWN) && textOf(tag, "display") != "none"};

        if (tag.text == "svg") {
            readViewBox(tag);
        } else if (isOneOf(tag.text, GRADIENTS)) {
            element.gradient = readGradient(tag);
        } else if (tag.text == "stop" && parent.gradient) {
            readStop(tag, *parent.gradient);
        } else if (element.drawn) {
            // Containers such as "g" give an empty path and add nothing here; their style reaches
            // their children through the stack.
            if (Path path = pathOf(tag); path.size() > 0) _shape._paths.emplace_back(std::move(path), element.style);
        } else if (!isOneOf(tag.text, DRAWN) && !isOneOf(tag.text, IGNORED)) {
            throw std::invalid_argument(fmt::format("<{}> cannot be drawn", tag.text));
        }
        _open.push_back(std::move(element));
    }

    void close(std::string_view name) {
        if (_open.empty() || _open.back().name != name)
            throw std::invalid_argument(fmt::format("</{}> closes nothing", name));
        _open.pop_back();
    }

    void readViewBox(const MarkupToken& svg) {
        const std::vector<double> box = parseSvgNumbers(svg.attribute("viewBox").value_or(""));
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::invalid_argument("<svg> needs a viewBox");
        _shape._bounds = {box[0], box[1], box[2], box[3]};
    }

    // The style comes in as a copy of the parent's. The element's own transform applies before
    // those around it, and opacity multiplies, so 0.5 inside 0.5 is 0.25, while fill, stroke, rule
    // and pen are replaced where the tag gives them.
    Style styleOf(const MarkupToken& tag, Style style) {
        style.matrix = style.matrix * parseSvgTransform(tag.attribute("transform").value_or(""));
        // The limit is on the whole product, so many modest transforms inside one another are
        // caught too, as is a scale of NaN.
        if (!(style.matrix.meanScale() <= MAX_MAGNIFICATION))
            throw std::invalid_argument("a transform enlarges too much");
        style.opacity *= fractionOf(tag, "opacity", 1);
        style.fill = inkOf(tag, "fill", "fill-opacity", style.fill);
        style.stroke = inkOf(tag, "stroke", "stroke-opacity", style.stroke);
        if (const auto rule = textOf(tag, "fill-rule"))
            style.rule = rule == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
        readPen(tag, style.pen);
        return style;
    }

    // Colour and opacity are inherited apart: a tag with only a new colour keeps the inherited
    // opacity, and one with only an opacity keeps the ink. Unlike "opacity", this one replaces the
    // parent's value rather than multiplying it.
    Ink inkOf(const MarkupToken& tag, std::string_view attribute, std::string_view opacityAttribute, Ink inherited) {
        const double opacity = inherited.opacity = fractionOf(tag, opacityAttribute, inherited.opacity);
        const auto value = textOf(tag, attribute);
        if (!value) return inherited;
        if (const auto id = argumentOf("url(#", *value)) return {.gradient = gradientNamed(*id), .opacity = opacity};
        if (const auto variable = argumentOf("var(--", *value))
            return {.variable = variableOf(*variable), .opacity = opacity};
        return {.rgb = parseColour(*value), .opacity = opacity};
    }

    size_t variableOf(std::string_view argument) {
        const size_t comma = argument.find(',');
        const Variable variable{std::string(trim(argument.substr(0, comma))),
                                parseColour(comma == argument.npos ? "" : trim(argument.substr(comma + 1)))};
        auto& variables = _shape._variables;
        // A variable is the same only if its fallback matches as well, so one name with two
        // fallbacks takes two entries. With 64 entries a known one is found at 63 or below, and a
        // new one gives 64 and is refused.
        const size_t index = std::find(variables.begin(), variables.end(), variable) - variables.begin();
        if (index == MAX_VARIABLES) throw std::invalid_argument("there are too many variables");
        if (index == variables.size()) variables.push_back(variable);
        return index;
    }

    /// A gradient may be used before it is defined.
    size_t gradientNamed(std::string_view id) {
        // emplace leaves a known id as it is, and a new one takes the next number, so the first
        // gets 0 and the second 1. The list of gradients grows with it and holds an empty place
        // until the definition is read.
        const size_t index = _ids.emplace(id, _ids.size()).first->second;
        _shape._gradients.resize(_ids.size());
        return index;
    }

    size_t readGradient(const MarkupToken& tag) {
        if (tag.attribute("gradientUnits") != "userSpaceOnUse")
            throw std::invalid_argument("a gradient is not in userSpaceOnUse");
        Gradient gradient{.matrix = Brush::axis(pointOf(tag, "x1", "y1"), pointOf(tag, "x2", "y2"))};
        if (tag.text == "radialGradient") {
            const Point centre = pointOf(tag, "cx", "cy");
            // The axis of a radial gradient runs from its centre to a point one radius to the
            // right.
            gradient = {Brush::Spread::Radial, Brush::axis(centre, centre + Point{numberOf(tag, "r"), 0})};
        }
        // The gradient's transform goes in front, so it acts on the axis already laid out in the
        // shape's coordinates.
        gradient.matrix = parseSvgTransform(tag.attribute("gradientTransform").value_or("")) * gradient.matrix;
        for (const std::string_view attribute : {"href", "xlink:href"}) {
            const auto link = textOf(tag, attribute);
            if (!link) continue;
            // The stops are copied at once, so unlike a shape's fill, a link can only lead to a
            // gradient already defined. Its axis and spread are not taken over.
            if (!link->starts_with('#') || !_defined.count(link->substr(1)))
                throw std::invalid_argument(fmt::format("\"{}\" is no earlier gradient", *link));
            gradient.stops = _shape._gradients[_ids.at(link->substr(1))].stops;
        }

        const std::string_view id = textOf(tag, "id").value_or("");
        const size_t index = gradientNamed(id);
        _shape._gradients[index] = std::move(gradient);
        _defined.insert(id);
        return index;
    }

    void readStop(const MarkupToken& tag, size_t gradient) {
        const Ink ink = inkOf(tag, "stop-color", "stop-opacity", {0x000000});
        auto& stops = _shape._gradients[gradient].stops;
        if (stops.size() == MAX_STOPS) throw std::invalid_argument("a gradient has too many stops");
        // Offsets never go down: a stop at 0.4 after one at 0.6 is put at 0.6.
        stops.emplace_back(std::max(fractionOf(tag, "offset", 0), stops.empty() ? 0 : stops.back().first), ink);
    }

    SvgShape& _shape;
    std::vector<Element> _open;
    // Holds every gradient that has been named, whereas _defined has only those whose element was
    // read; read compares the two.
    std::map<std::string_view, size_t> _ids;
    std::set<std::string_view> _defined;
};

SvgShape::SvgShape(const std::string& file, std::string_view svg) : _weight(svg.size()) {
    blaming(file, [&] { Reader(*this).read(svg); });
}

// The result runs parallel to _variables, which is what the inks' indexes count in, so it fits
// only the shape that made it.
SvgShape::Colours SvgShape::colours(const ArtVariables& variables) const {
    Colours colours;
    colours.reserve(_variables.size());
    for (const Variable& variable : _variables) {
        const ArtValue* value = findVariable(variables, variable.name);
        colours.push_back(value ? value->colour() : variable.fallback);
    }
    return colours;
}

// Paths go down in the order of the file, so later ones cover earlier ones, and each stroke lies
// over its own fill. A spent rasteriser ends the work between two paths.
void SvgShape::paint(Rasteriser& rasteriser, const Matrix& toPixels, const Colours& colours, double alpha) const {
    for (const auto& [path, style] : _paths) {
        if (rasteriser.isSpent()) return;
        const Matrix matrix = toPixels * style.matrix;
        const Polylines lines = path.flattened(matrix);
        if (const auto brush = brushOf(style.fill, matrix, colours, alpha * style.opacity))
            rasteriser.fill(lines, *brush, style.rule);
        if (const auto brush = brushOf(style.stroke, matrix, colours, alpha * style.opacity))
            rasteriser.fill(style.pen.stroke(lines, matrix), *brush);
    }
}

// Gives no brush where there is nothing to paint: an ink with neither colour nor gradient, or a
// gradient without stops. The alphas multiply, so a drawing at 0.5 with an ink at 0.5 paints at
// 0.25.
std::optional<Brush> SvgShape::brushOf(const Ink& ink, const Matrix& toPixels, const Colours& colours,
                                       double alpha) const {
    alpha *= ink.opacity;
    if (const auto rgb = ink.colour(colours)) return Brush(Pixel::fromRgb(*rgb, alpha));
    if (!ink.gradient || _gradients[*ink.gradient].stops.empty()) return std::nullopt;

    const Gradient& gradient = _gradients[*ink.gradient];
    std::vector<Brush::Stop> stops;
    for (const auto& [offset, stop] : gradient.stops) {
        const auto rgb = stop.colour(colours);
        // A stop without a colour keeps its place but is fully transparent.
        stops.push_back({offset, rgb.value_or(0), rgb ? stop.opacity * alpha : 0});
    }
    // The matrix includes the path's own transforms, so the gradient moves and turns with the
    // shape.
    return Brush(stops, gradient.spread, toPixels * gradient.matrix);
}

} // namespace zd
