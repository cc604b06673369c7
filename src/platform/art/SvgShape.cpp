#include "platform/art/SvgShape.h"

#include "platform/art/ArtError.h"
#include "platform/core/Numbers.h"
#include "platform/text/MarkupReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>

namespace zd {
namespace {

constexpr size_t MAX_DEPTH = 32;
constexpr size_t MAX_VARIABLES = 64;
// Together these keep the rasteriser's arithmetic finite: it crashes on a gradient that is not.
constexpr double MAX_NUMBER = 1e5;
constexpr double MAX_MAGNIFICATION = 1e4;

constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-:";
constexpr std::string_view DRAWN[] = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
constexpr std::string_view GRADIENTS[] = {"linearGradient", "radialGradient"};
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
    if (!value.starts_with(opening) || !value.ends_with(')')) return std::nullopt;
    return value.substr(opening.size(), value.size() - opening.size() - 1);
}

/// Every number in a value, whatever stands between them.
std::vector<double> numbersIn(std::string_view value) {
    std::string text(value);
    // SVG has no hexadecimal numbers.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == 'x' || c == 'X'; }, ' ');
    std::vector<double> numbers;
    for (size_t at = 0; (at = text.find_first_of("-.0123456789", at)) != text.npos;) {
        char* end = nullptr;
        const double number = std::strtod(&text[at], &end);
        const size_t length = end - &text[at];
        if (length > 0) numbers.push_back(number);
        at += std::max<size_t>(length, 1);
    }
    return numbers;
}

void requireModestNumbers(std::string_view value) {
    if (isColour(value)) return;
    for (double number : numbersIn(value))
        if (!(std::abs(number) <= MAX_NUMBER)) throw std::invalid_argument("a number is too large");
}

/// At most how many times a list of transforms enlarges anything, give or take its turns.
double magnificationOf(std::string_view transforms) {
    double magnification = 1;
    while (transforms.find('(') != transforms.npos) {
        const std::string_view step = transforms.substr(0, transforms.find(')'));
        transforms.remove_prefix(std::min(step.size() + 1, transforms.size()));
        if (step.find('(') != step.rfind('(')) throw std::invalid_argument("a transform is malformed");

        const std::string_view name = step.substr(0, step.find('('));
        const std::vector<double> numbers = numbersIn(step.substr(name.size()));
        const auto size = [&](size_t index) { return index < numbers.size() ? std::abs(numbers[index]) : 0; };
        const auto is = [&](std::string_view kind) { return name.find(kind) != name.npos; };
        if (is("matrix")) magnification *= std::max({1.0, size(0) + size(2), size(1) + size(3)});
        if (is("scale")) magnification *= std::max({1.0, size(0), size(1)});
        if (is("skew")) magnification *= 1 + std::abs(std::tan(toRadians(size(0))));
    }
    return magnification;
}

double opacityOf(const MarkupToken& tag, std::string_view attribute) {
    const std::vector<double> numbers = numbersIn(tag.attribute(attribute).value_or(""));
    return numbers.empty() ? 1 : std::clamp(numbers[0], 0.0, 1.0);
}

/// Puts the declarations of a "style" before the attributes, which they override.
void unfoldStyle(MarkupToken& tag) {
    std::string_view style = tag.attribute("style").value_or("");
    decltype(tag.attributes) declarations;
    while (!style.empty()) {
        const std::string_view declaration = style.substr(0, style.find(';'));
        style.remove_prefix(std::min(declaration.size() + 1, style.size()));
        if (const size_t colon = declaration.find(':'); colon != declaration.npos)
            declarations.emplace_back(trim(declaration.substr(0, colon)), declaration.substr(colon + 1));
    }
    tag.attributes.insert(tag.attributes.begin(), declarations.begin(), declarations.end());
}

} // namespace

/// Fills a shape from its file.
class SvgShape::Reader {
public:
    explicit Reader(SvgShape& shape) : _shape(shape) {}

    void read(std::string_view svg) {
        MarkupReader markup(svg);
        while (auto token = markup.next()) {
            if (token->kind == MarkupToken::Kind::Text) continue;
            if (token->kind != MarkupToken::Kind::Close) open(*token);
            if (token->kind != MarkupToken::Kind::Open) close(token->text);
        }
        if (!_open.empty()) throw std::invalid_argument(fmt::format("<{}> is never closed", _open.back().name));
        if (_body.empty()) throw std::invalid_argument("there is no <svg>");
        for (std::string_view id : _used)
            if (!_defined.count(id)) throw std::invalid_argument(fmt::format("there is no gradient \"{}\"", id));

        // The rasteriser knows only the gradients that it has already read.
        _shape._pieces = std::move(_gradients);
        _shape._pieces.insert(_shape._pieces.end(), _body.begin(), _body.end());
    }

private:
    struct Element {
        std::string_view name;
        /// Its own times its ancestors': the rasteriser would let the innermost replace the others.
        double opacity;
        double magnification;
        std::vector<Piece>* output;
    };

    static void append(std::vector<Piece>& pieces, Piece piece) {
        if (!pieces.empty() && pieces.back().gap == Piece::Gap::None) {
            piece.markup = std::move(pieces.back().markup) + piece.markup;
            pieces.pop_back();
        }
        pieces.push_back(std::move(piece));
    }

    static std::string_view writtenName(std::string_view name) { return name == "svg" ? "g" : name; }

    std::vector<Piece>* outputFor(std::string_view name) {
        if (_open.empty() != (name == "svg")) throw std::invalid_argument("one <svg> must hold everything else");
        if (isOneOf(name, GRADIENTS)) return &_gradients;
        if (name == "stop" && isOneOf(_open.back().name, GRADIENTS)) return &_gradients;
        if (isOneOf(name, IGNORED)) return nullptr;
        if (isOneOf(name, DRAWN)) return _open.empty() ? &_body : _open.back().output;
        throw std::invalid_argument(fmt::format("<{}> cannot be drawn", name));
    }

    void open(MarkupToken& tag) {
        if (_open.size() == MAX_DEPTH) throw std::invalid_argument("elements are nested too deeply");
        unfoldStyle(tag);
        double opacity = (_open.empty() ? 1 : _open.back().opacity) * opacityOf(tag, "opacity");
        // The rasteriser ignores the fill opacity of a gradient.
        if (tag.attribute("fill").value_or("").find("url(") != std::string_view::npos && !tag.attribute("stroke"))
            opacity *= opacityOf(tag, "fill-opacity");
        std::vector<Piece>* output = outputFor(tag.text);
        double magnification = _open.empty() ? 1 : _open.back().magnification;
        for (const char* attribute : {"transform", "gradientTransform"})
            magnification *= magnificationOf(tag.attribute(attribute).value_or(""));
        if (magnification > MAX_MAGNIFICATION) throw std::invalid_argument("a transform enlarges too much");
        if (isOneOf(tag.text, GRADIENTS) && tag.attribute("gradientUnits") != "userSpaceOnUse")
            throw std::invalid_argument("a gradient is not in userSpaceOnUse");

        _open.push_back({tag.text, opacity, magnification, output});
        if (tag.text == "svg") readViewBox(tag);
        if (!output) return;

        append(*output, {fmt::format("<{}", writtenName(tag.text))});
        std::set<std::string_view> seen;
        for (const auto& [name, value] : tag.attributes)
            if (seen.insert(name).second) writeAttribute(*output, name, trim(value));
        if (output == &_body) {
            append(_body, {" opacity=\"", Piece::Gap::Opacity, 0, opacity});
            append(_body, {"\""});
        }
        append(*output, {">"});
        if (isOneOf(tag.text, GRADIENTS)) _defined.insert(trim(tag.attribute("id").value_or("")));
    }

    void close(std::string_view name) {
        if (_open.empty() || _open.back().name != name)
            throw std::invalid_argument(fmt::format("</{}> closes nothing", name));
        if (_open.back().output) append(*_open.back().output, {fmt::format("</{}>", writtenName(name))});
        _open.pop_back();
    }

    void readViewBox(const MarkupToken& svg) {
        const std::vector<double> box = numbersIn(svg.attribute("viewBox").value_or(""));
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw std::invalid_argument("<svg> needs a viewBox");
        _shape._bounds = {box[0], box[1], box[2], box[3]};
    }

    void writeAttribute(std::vector<Piece>& output, std::string_view name, std::string_view value) {
        if (name == "style" || name == "opacity" || name.starts_with("xmlns")) return;
        if (name == "id" && &output == &_body) return;
        if (name.empty() || name.find_first_not_of(NAME_CHARACTERS) != name.npos ||
            value.find_first_of("<>\"") != value.npos)
            throw std::invalid_argument(fmt::format("the attribute {} is malformed", name));

        append(output, {fmt::format(" {}=\"", name.ends_with("href") ? "xlink:href" : name)});
        if (name == "id") {
            writeId(output, value);
        } else if (name.ends_with("href")) {
            // Gradients may only borrow from earlier ones, so that none leads back to itself.
            if (!value.starts_with('#') || !_defined.count(value.substr(1)))
                throw std::invalid_argument(fmt::format("\"{}\" is no earlier gradient", value));
            append(output, {"#"});
            writeId(output, value.substr(1));
        } else if (const auto id = argumentOf("url(#", value)) {
            _used.insert(*id);
            append(output, {"url(#"});
            writeId(output, *id);
            append(output, {")"});
        } else if (const auto variable = argumentOf("var(--", value)) {
            writeVariable(output, *variable);
        } else {
            requireModestNumbers(value);
            append(output, {std::string(value)});
        }
        append(output, {"\""});
    }

    void writeId(std::vector<Piece>& output, std::string_view id) {
        const size_t number = _ids.emplace(id, _ids.size()).first->second;
        append(output, {fmt::format("g{}-", number), Piece::Gap::Instance});
    }

    void writeVariable(std::vector<Piece>& output, std::string_view argument) {
        const size_t comma = argument.find(',');
        const Variable variable{std::string(trim(argument.substr(0, comma))),
                                std::string(comma == argument.npos ? "none" : trim(argument.substr(comma + 1)))};
        if (variable.fallback != "none" && !isColour(variable.fallback))
            throw std::invalid_argument(fmt::format("\"{}\" is not a colour", variable.fallback));
        auto& variables = _shape._variables;
        const size_t index = std::find(variables.begin(), variables.end(), variable) - variables.begin();
        if (index == MAX_VARIABLES) throw std::invalid_argument("there are too many variables");
        if (index == variables.size()) variables.push_back(variable);
        append(output, {"", Piece::Gap::Colour, index});
    }

    SvgShape& _shape;
    std::vector<Element> _open;
    std::vector<Piece> _gradients;
    std::vector<Piece> _body;
    std::map<std::string_view, size_t> _ids;
    std::set<std::string_view> _defined;
    std::set<std::string_view> _used;
};

SvgShape::SvgShape(const std::string& file, std::string_view svg) : _weight(svg.size()) {
    blaming(file, [&] { Reader(*this).read(svg); });
}

std::vector<std::string> SvgShape::colours(const ArtVariables& variables) const {
    std::vector<std::string> colours;
    colours.reserve(_variables.size());
    for (const Variable& variable : _variables) {
        const ArtValue* value = findVariable(variables, variable.name);
        colours.push_back(value ? value->colour() : variable.fallback);
    }
    return colours;
}

void SvgShape::write(std::string& document, int instance, const std::vector<std::string>& colours, double alpha) const {
    for (const Piece& piece : _pieces) {
        document += piece.markup;
        switch (piece.gap) {
        case Piece::Gap::None: break;
        case Piece::Gap::Instance: document += std::to_string(instance); break;
        case Piece::Gap::Colour: document += colours[piece.variable].empty() ? "none" : colours[piece.variable]; break;
        case Piece::Gap::Opacity: document += fmt::format("{:.4f}", piece.opacity * alpha); break;
        }
    }
}

} // namespace zd
