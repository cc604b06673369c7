#pragma once

#include "common/model/FrameObject.h"
#include "common/ui/sprites/Art.h"

#include <unordered_map>

namespace zd {

class SpriteRipper;
using SpriteRipperPtr = std::shared_ptr<SpriteRipper>;

/// The frames named S1, S2, S3 and so on, up to the first number that is missing.
using Sequence = std::vector<FrameObject>;

struct RipOptions {
    /// These multiply the device's scale.
    double rescaleW = 1;
    double rescaleH = 1;
    /// When false, a frame whose name is taken is not stored again.
    bool duplicateRipsAllowed = true;
};

/// A view's cache of art as named bitmaps at the device's scale. Ripping only records names and rectangles; a frame
/// becomes pixels when it is first shown. Of several frames with one name, the first is found.
class SpriteRipper {
public:
    SpriteRipper();

    std::string ripperName() const;
    void setRipperName(std::string_view name) { _ripperName = name; }

    /// Names each frame after its label and its place under it: "Title_rollOver_fra1".
    void ripButton(const Art& art, std::string_view title = "", const RipOptions& options = {});
    /// Names each frame after its number: "Title1".
    void ripMovieClip(const Art& art, std::string_view title, const RipOptions& options = {});
    /// Names the first frame "Title".
    void ripSprite(const Art& art, std::string_view title, const RipOptions& options = {});
    /// The same as `ripButton` and `ripMovieClip`, for a clip that the caller made.
    void ripInitMovieClipWithCustomFrames(const ClipPtr& clip, std::string_view title, const RipOptions& options = {});
    void ripInitMovieClip(const ClipPtr& clip, std::string_view title, const RipOptions& options = {});
    /// Rips only the frames that carry a label, as "Title_label1".
    void ripAvatarMainItem(const ClipPtr& clip, std::string_view title, const RipOptions& options = {});

    /// Warns when there is none.
    std::optional<FrameObject> getFrameObjectByLabel(const std::string& frameName) const;
    /// -1 when there is none.
    int retrieveFrameIndex(const std::string& frameName) const;
    bool doesFrameExist(const std::string& frameName) const { return retrieveFrameIndex(frameName) != -1; }
    bool doesAnimSequenceExist(const std::string& sequenceName) const { return doesFrameExist(sequenceName + "1"); }
    /// Warns when it is empty.
    Sequence getAnimArBySequenceName(const std::string& sequenceName) const;
    /// Null outside the list.
    BitmapDataPtr getFrameBitmapDataByIndex(int index) const;
    /// Asks for every frame of the sequence to be painted ahead, for one whose frames are chosen rather than played in
    /// turn.
    void expectSequence(const std::string& sequenceName) const;

    size_t frameLabelsLength() const { return _frameLabels.size(); }
    void reportFrameLabels() const;

    void destroySpriteRipper();
    /// A new ripper with scaled copies of these frames.
    SpriteRipperPtr clone(double scale) const;
    void overideFrameCache(std::vector<BitmapDataPtr> bitmaps) { _frameCache = std::move(bitmaps); }
    void overrideFrameLabels(std::vector<FrameObject> records);

private:
    std::vector<BitmapDataPtr> cloneFrameCache(double scale) const;
    std::vector<FrameObject> cloneFrameLabels(double scale) const;
    /// False when the frame was refused as a duplicate.
    bool storeFrame(const Clip& clip, int frame, std::string frameName, const RipOptions& options);
    bool isClass(const Art& art) const;
    bool isInstance(const ClipPtr& clip, std::string_view title) const;
    void warnInBanner(std::initializer_list<std::string> lines) const;

    double _scaleAmount;
    std::string _ripperName;
    std::vector<FrameObject> _frameLabels;
    std::vector<BitmapDataPtr> _frameCache;
    std::unordered_map<std::string, int> _firstRecordByName;
};

} // namespace zd
