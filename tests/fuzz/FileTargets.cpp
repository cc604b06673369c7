/*
 * Feeds raw bytes to the decoders for markup, bundles, pictures and sounds. What decodes is then
 * drawn on a small canvas, so that faults which show only in painting are reached too; sounds are
 * only decoded. Shapes take a detour: their text is wrapped in a minimal bundle and goes through
 * the bundle target.
 */
#include "FuzzTargets.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/ImageCanvas.h"
#include "platform/net/Content.h"
#include "platform/text/HtmlTextField.h"
#include "platform/text/XmlElement.h"

#include <nlohmann/json.hpp>

namespace zd {
namespace {

constexpr int CANVAS_SIDE = 64;

void draw(const DisplayObject& object, double scale = 1) {
    Image image(CANVAS_SIDE, CANVAS_SIDE);
    ImageCanvas canvas(image);
    object.draw(canvas, Matrix::scaling(scale, scale), 1);
}

} // namespace

void feedMarkup(std::string_view bytes) {
    XmlElement::parse(bytes);
    const auto field = make<HtmlTextField>();
    field->setFieldWidth(CANVAS_SIDE * 2);
    field->setHtmlText(bytes);
    field->shownText();
    draw(*field);
}

void feedBundle(std::string_view bytes) {
    // A large clip is drawn smaller, so that the time goes on new inputs rather than on pixels.
    constexpr double LONGEST_SIDE = 256;
    const auto content = Content::decode(bytes, Content::Kind::Movie);
    if (!content) return;
    for (const std::string& name : content->art->clipNames()) {
        const auto movie = make<MovieClip>(content->art->clip(name));
        // Covers the start, one step on and the last frame. In a clip of one frame, the 2 asks for
        // a frame past the end.
        for (const int frame : {1, 2, movie->clip()->totalFrames()}) {
            movie->gotoAndStop(frame);
            // A clip 512 wide and 100 high is scaled by 256 / 512 = 0.5. One of 40 by 40 gets 256
            // / 256 = 1, so small clips are not enlarged.
            draw(*movie, LONGEST_SIDE / std::max({movie->width(), movie->height(), LONGEST_SIDE}));
        }
    }
}

void feedShape(std::string_view bytes) {
    // Dumping as a JSON string escapes quotes and control characters, and the replace handler
    // swaps invalid UTF-8 for a substitute where the default would throw.
    const std::string svg = nlohmann::json(bytes).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    feedBundle(R"({"clips":{"main":{"layers":[{"shape":"it"}]}},"shapes":{"it":)" + svg + "}}");
}

void feedPicture(std::string_view bytes) {
    if (const auto content = Content::decode(bytes, Content::Kind::Picture)) draw(*content->picture);
}

void feedSound(std::string_view bytes) {
    Content::decode(bytes, Content::Kind::Sound);
}

} // namespace zd
