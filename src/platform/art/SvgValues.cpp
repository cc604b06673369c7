/*
 * Turns the text of SVG attributes into numbers, a matrix or a path. The three parsers share one
 * kind of scanner, which holds a view of the text still unread and shortens it from the front as
 * values are taken. So the order of the calls is the order of the text, and nothing is read twice.
 * Malformed transforms and paths, and numbers out of range, end in std::invalid_argument.
 */
#include "platform/art/SvgValues.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace zd {
namespace {

constexpr double MAX_SVG_NUMBER = 1e5;
constexpr size_t MAX_NUMBER_LENGTH = 32;
constexpr size_t MAX_PATH_STEPS = 10'000;

/// Takes a value apart from the front, passing over spaces and commas.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    /// Zero at the end.
    char peek() {
        // With nothing but separators left, the search gives npos and take() removes the whole
        // rest.
        take(_rest.find_first_not_of(" ,\t\r\n"));
        return _rest.empty() ? '\0' : _rest.front();
    }

    std::string_view take(size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool skip(std::string_view word) {
        peek();
        return _rest.starts_with(word) && !take(word.size()).empty();
    }

    // At the end peek() gives a NUL, which is not among these characters, so loops over numbers
    // stop there.
    bool atNumber() { return std::string_view("+-.0123456789").find(peek()) != std::string_view::npos; }

    double number() {
        peek();
        const std::string_view front = _rest.substr(0, MAX_NUMBER_LENGTH);
        // strtod needs a terminated string, which a view is not, so a short run of number
        // characters is copied. It may hold more than one number: of "1-2" strtod reads 1, and
        // only that much is taken, leaving "-2".
        const std::string digits(front.substr(0, front.find_first_not_of("+-.0123456789eE")));
        char* end = nullptr;
        const double number = std::strtod(digits.c_str(), &end);
        if (take(end - digits.c_str()).empty()) throw std::invalid_argument("a number is missing");
        // This also catches what overflows to infinity, such as "1e999".
        if (std::abs(number) > MAX_SVG_NUMBER) throw std::invalid_argument("a number is too large");
        return number;
    }

    std::vector<double> numbers() {
        std::vector<double> numbers;
        while (atNumber()) numbers.push_back(number());
        return numbers;
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no such order.
    Point point() { return {number(), number()}; }

    /// A single digit, which the next number may follow with nothing between.
    bool flag() { return peek() && take(1) != "0"; }

private:
    std::string_view _rest;
};

Matrix takeTransform(Scanner& scanner) {
    for (const std::string_view name : {"matrix", "translate", "scale", "rotate", "skewX", "skewY"}) {
        if (!scanner.skip(name) || !scanner.skip("(")) continue;
        std::vector<double> n = scanner.numbers();
        const size_t given = n.size();
        if (given == 0 || !scanner.skip(")")) break;
        // Arguments left out become zero, so translate(5) moves by (5, 0) and rotate(90) turns
        // about the origin. The count is kept from before, because scale(2) must give 2 both ways
        // and not 2 and 0.
        n.resize(6);
        if (name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
        if (name == "translate") return Matrix::translation(n[0], n[1]);
        if (name == "scale") return Matrix::scaling(n[0], given > 1 ? n[1] : n[0]);
        if (name == "rotate")
            return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
        const double lean = std::tan(toRadians(n[0]));
        return name == "skewX" ? Matrix{.c = lean} : Matrix{.b = lean};
    }
    throw std::invalid_argument("a transform is malformed");
}

} // namespace

std::vector<double> parseSvgNumbers(std::string_view value) {
    return Scanner(value).numbers();
}

Matrix parseSvgTransform(std::string_view value) {
    Matrix matrix;
    // Each transform is multiplied on the right, so the last one written is the first to act on a
    // point.
    for (Scanner scanner(value); scanner.peek();) matrix = matrix * takeTransform(scanner);
    return matrix;
}

Path parseSvgPath(std::string_view value) {
    Path path;
    char command = '\0';
    // The last control point of the step before, which a smooth curve mirrors if that step was a curve of its kind.
    std::optional<Point> cubic, quadratic;
    for (Scanner scanner(value); scanner.peek();) {
        // A number where a command could stand repeats the command before. At the start there is
        // none, so the NUL reaches the default case and throws.
        if (!scanner.atNumber()) command = scanner.take(1).front();
        const bool relative = command >= 'a';
        const char verb = relative ? static_cast<char>(command - 'a' + 'A') : command;
        // Both are fixed before the step adds anything, so every point of a relative curve counts
        // from where the step began.
        const Point pen = path.pen(), origin = relative ? pen : Point{};
        const auto point = [&] { return origin + scanner.point(); };
        // The exchange forgets the control point unless this step sets it anew, so only the step
        // directly before counts. With the pen at (10, 0) and a control point at (8, 3), the
        // mirror is (12, -3); with none it is the pen itself.
        const Point afterCubic = pen * 2 - std::exchange(cubic, {}).value_or(pen);
        const Point afterQuadratic = pen * 2 - std::exchange(quadratic, {}).value_or(pen);

        switch (verb) {
        case 'M':
            path.moveTo(point());
            // Further pairs after a move are lines: "M0 0 5 5" moves to (0, 0) and draws to (5,
            // 5).
            command = relative ? 'l' : 'L';
            break;
        case 'L': path.lineTo(point()); break;
        case 'H': path.lineTo({origin.x + scanner.number(), pen.y}); break;
        case 'V': path.lineTo({pen.x, origin.y + scanner.number()}); break;
        case 'C':
        case 'S': {
            const Point first = verb == 'C' ? point() : afterCubic;
            cubic = point();
            path.cubicTo(first, *cubic, point());
            break;
        }
        case 'Q':
        case 'T':
            quadratic = verb == 'Q' ? point() : afterQuadratic;
            path.quadraticTo(*quadratic, point());
            break;
        case 'A': {
            const Point radii = scanner.point();
            const double degrees = scanner.number();
            const bool longWay = scanner.flag(), clockwise = scanner.flag();
            path.arcTo(radii, degrees, longWay, clockwise, point());
            break;
        }
        case 'Z':
            path.close();
            // A number straight after a close has no command to repeat and throws.
            command = '\0';
            break;
        default: throw std::invalid_argument("a path is malformed");
        }
        if (path.size() > MAX_PATH_STEPS) throw std::invalid_argument("a path is too long");
    }
    return path;
}

} // namespace zd
