/*
 * Turns clips into named frames that sprites fetch by name, by sequence or by index. The rip
 * methods end in storeFrame(), which adds a bitmap to _frameCache and a record to _frameLabels at
 * the same index, while _firstRecordByName leads from a name to its first record. The three have
 * to stay in step, because a sprite takes the index from a record and asks for the bitmap with it.
 * Cloning and destroying replace the contents through the two override methods, which have to be
 * called as a pair.
 */
#include "common/ui/sprites/SpriteRipper.h"

#include "common/model/QLStaticVars.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/UpcomingPictures.h"

namespace zd {
namespace {

// Counts the rippers built by the default constructor, clones included, and never goes down. It
// serves only to name rippers that were given no name.
struct Rippers : Singleton<Rippers> {
    int instanceCount = 0;
};

BitmapDataPtr scaledCopy(const BitmapDataPtr& source, double scale) {
    // A side that shrinks to 0 is raised to 1, so that even tiny art gets a bitmap.
    const int width = std::max(1, toInt(source->width() * scale));
    const int height = std::max(1, toInt(source->height() * scale));
    // The capture copies the source pointer, so the original bitmap lives as long as this painter,
    // even if the ripper it came from is emptied.
    return std::make_shared<BitmapData>(width, height, [=] {
        Image image(width, height);
        ImageCanvas(image).drawBitmap(*source, source->rect(), Matrix::scaling(scale, scale), 1);
        return image;
    });
}

} // namespace

SpriteRipper::SpriteRipper() : _scaleAmount(QLStaticVars::scaleAmount()) {
    ++Rippers::getInstance().instanceCount;
}

std::string SpriteRipper::ripperName() const {
    return _ripperName.empty() ? "UnnamedRipper_" + std::to_string(Rippers::getInstance().instanceCount) : _ripperName;
}

void SpriteRipper::ripButton(const Art& art, std::string_view title, const RipOptions& options) {
    if (isClass(art)) ripInitMovieClipWithCustomFrames(art.clip, title, options);
}

void SpriteRipper::ripMovieClip(const Art& art, std::string_view title, const RipOptions& options) {
    if (isClass(art)) ripInitMovieClip(art.clip, title, options);
}

void SpriteRipper::ripSprite(const Art& art, std::string_view title, const RipOptions& options) {
    if (isClass(art)) storeFrame(*art.clip, 1, std::string(title), options);
}

void SpriteRipper::ripInitMovieClipWithCustomFrames(const ClipPtr& clip, std::string_view title,
                                                    const RipOptions& options) {
    if (!isInstance(clip, title)) return;
    // Frames ahead of the first label go under the name of the first one listed. A clip without
    // labels gives "Title_1", "Title_2" and so on.
    std::string label = clip->labels().empty() ? "" : clip->labels().front().name;
    int place = 1;
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        // With labels "up" on frame 1 and "over" on frame 3, four frames become up1, up2, over1
        // and over2, each after "Title_". If two labels share a frame, the later one in the list
        // wins.
        for (const FrameLabel& candidate : clip->labels()) {
            if (candidate.frame != frame) continue;
            label = candidate.name;
            place = 1;
        }
        // A refused frame does not use up a number, so the stored ones are numbered without a gap.
        if (storeFrame(*clip, frame, std::string(title) + "_" + label + std::to_string(place), options)) ++place;
    }
}

void SpriteRipper::ripInitMovieClip(const ClipPtr& clip, std::string_view title, const RipOptions& options) {
    if (!isInstance(clip, title)) return;
    for (int frame = 1; frame <= clip->totalFrames(); ++frame)
        storeFrame(*clip, frame, std::string(title) + std::to_string(frame), options);
}

void SpriteRipper::ripAvatarMainItem(const ClipPtr& clip, std::string_view title, const RipOptions& options) {
    if (!clip) return;
    // The closing "1" makes each labelled frame a sequence of one, so "Title_label" can be played
    // as well as shown.
    for (const FrameLabel& label : clip->labels())
        storeFrame(*clip, label.frame, std::string(title) + "_" + label.name + "1", options);
}

bool SpriteRipper::storeFrame(const Clip& clip, int frame, std::string frameName, const RipOptions& options) {
    const int index = static_cast<int>(_frameLabels.size());
    // emplace() leaves a name that is taken with its first record. An allowed duplicate is still
    // stored below, but can then be reached only by its index. A refused one has to return here,
    // before either list grows.
    if (!_firstRecordByName.emplace(frameName, index).second && !options.duplicateRipsAllowed) return false;

    const Matrix scale = Matrix::scaling(_scaleAmount * options.rescaleW, _scaleAmount * options.rescaleH);
    // The rectangle is scaled before it is cut to whole pixels: 10 units wide at a device scale of
    // 2 and a rescale of 1.5 gives 30 pixels.
    const Rect bounds = scale.map(clip.bounds(frame));
    const PixelRect area{toInt(bounds.x), toInt(bounds.y), std::max(1, toInt(bounds.width)),
                         std::max(1, toInt(bounds.height))};
    _frameCache.push_back(clip.bitmap(frame, scale.a, scale.d, area));
    // The corner of the area goes into the record, because the bitmap holds only the art inside it
    // and the skin has to be moved back to that place.
    _frameLabels.emplace_back(std::move(frameName), index, area.x, area.y);
    return true;
}

std::optional<FrameObject> SpriteRipper::getFrameObjectByLabel(const std::string& frameName) const {
    if (const auto found = _firstRecordByName.find(frameName); found != _firstRecordByName.end())
        return _frameLabels[found->second];
    warnInBanner({"!---Frame: " + frameName + " not found---------!",
                  "!---Please make sure you have ripped the frame--!",
                  "!---Otherwise check the frame name is correct---!"});
    return std::nullopt;
}

int SpriteRipper::retrieveFrameIndex(const std::string& frameName) const {
    const auto found = _firstRecordByName.find(frameName);
    return found == _firstRecordByName.end() ? -1 : _frameLabels[found->second].frameIndex();
}

Sequence SpriteRipper::getAnimArBySequenceName(const std::string& sequenceName) const {
    Sequence sequence;
    // The length of the sequence is the counter, so each frame added moves on to the next name.
    // With Run1, Run2 and Run4 ripped, "Run" gives two frames. The loop tests with the silent
    // lookup, so reaching the end raises no warning.
    const auto nextName = [&] { return sequenceName + std::to_string(sequence.size() + 1); };
    while (doesFrameExist(nextName())) sequence.push_back(*getFrameObjectByLabel(nextName()));
    if (sequence.empty())
        warnInBanner({"!----Sequence: " + sequenceName + " not found----!",
                      "!-Please make sure you have ripped the sequence-!",
                      "!-Otherwise check the sequence name is correct--!"});
    return sequence;
}

BitmapDataPtr SpriteRipper::getFrameBitmapDataByIndex(int index) const {
    // The cast turns -1 into a huge number, so one comparison rejects both negative and too large
    // indices.
    return static_cast<size_t>(index) < _frameCache.size() ? _frameCache[index] : nullptr;
}

void SpriteRipper::expectSequence(const std::string& sequenceName) const {
    for (const FrameObject& frame : getAnimArBySequenceName(sequenceName))
        UpcomingPictures::getInstance().add(getFrameBitmapDataByIndex(frame.frameIndex()));
}

void SpriteRipper::reportFrameLabels() const {
    QLLogger::bigBreak();
    for (size_t index = 0; index < _frameLabels.size(); ++index)
        QLLogger::debug(
            ripperName() + ", frameLabel[" + std::to_string(index) + "] = " + _frameLabels[index].frameName(), false);
    QLLogger::bigBreak();
}

void SpriteRipper::destroySpriteRipper() {
    // Sequences handed out earlier are copies and stay filled, but their indices give a null
    // bitmap from now on.
    overideFrameCache({});
    overrideFrameLabels({});
}

SpriteRipperPtr SpriteRipper::clone(double scale) const {
    // The scale applies to the copied frames alone: art ripped into the copy later comes at the
    // device's scale. The ripper's name is not carried over.
    const auto copy = std::make_shared<SpriteRipper>();
    copy->overideFrameCache(cloneFrameCache(scale));
    copy->overrideFrameLabels(cloneFrameLabels(scale));
    return copy;
}

std::vector<BitmapDataPtr> SpriteRipper::cloneFrameCache(double scale) const {
    std::vector<BitmapDataPtr> bitmaps;
    for (const BitmapDataPtr& bitmap : _frameCache) bitmaps.push_back(scaledCopy(bitmap, scale));
    return bitmaps;
}

std::vector<FrameObject> SpriteRipper::cloneFrameLabels(double scale) const {
    std::vector<FrameObject> records;
    for (const FrameObject& record : _frameLabels) records.push_back(record.clone(scale));
    return records;
}

void SpriteRipper::overrideFrameLabels(std::vector<FrameObject> records) {
    _frameLabels = std::move(records);
    // The map holds places in the old list, so it is rebuilt from nothing. Going upwards with
    // emplace() keeps the first record of a repeated name, as storeFrame() does.
    _firstRecordByName.clear();
    for (size_t index = 0; index < _frameLabels.size(); ++index)
        _firstRecordByName.emplace(_frameLabels[index].frameName(), index);
}

bool SpriteRipper::isClass(const Art& art) const {
    if (!art.clip)
        warnInBanner(
            {"!-----------------Class not found---------------!", "!---Otherwise check the class name is correct---!"});
    return art.clip != nullptr;
}

bool SpriteRipper::isInstance(const ClipPtr& clip, std::string_view title) const {
    if (!clip) QLLogger::warning(ripperName() + ", $movieClip is null! - " + std::string(title));
    return clip != nullptr;
}

void SpriteRipper::warnInBanner(std::initializer_list<std::string> lines) const {
    const std::string rule(49, '!');
    QLLogger::warning(rule);
    QLLogger::warning("!----" + ripperName() + "---!");
    for (const std::string& line : lines) QLLogger::warning(line);
    QLLogger::warning(rule);
}

} // namespace zd
