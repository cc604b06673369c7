#pragma once

#include "platform/art/ArtFiles.h"
#include "platform/art/Drawing.h"

namespace zd {

/// A clip's definition, followed by those that it is `like`. The last one has the layers.
struct Lineage {
    std::vector<const ClipDefinition*> clips;

    /// Throws ArtError if one of them is missing, or they form a ring.
    Lineage(ArtFiles& files, const ClipDefinition& clip);

    int totalFrames() const;
    const std::vector<FrameLabel>& labels() const;
};

/// Works out what one frame of a clip draws. Its depth and effort are bounded, whatever the files say.
class FrameResolver {
public:
    explicit FrameResolver(ArtFiles& files) : _files(files) {}

    /// Call it once. Throws ArtError.
    Drawing resolve(const ClipDefinition& clip, int frame);

    /// A measure of the work of resolving and drawing the frame: about one for a plain layer.
    size_t effort() const { return _effort; }

private:
    using Children = decltype(Drawing::children);

    /// What a layer inherits from those around it.
    struct Context {
        int frame;
        Matrix matrix;
        double alpha;
        int depth;
        /// The named children of the clip that the layer is in.
        Children* children;
    };

    class Values;

    // Each adds its marks and gives the room that it takes up.
    Rect addClip(const ClipDefinition& clip, const Context& context);
    Rect addLayers(const std::vector<Layer>& layers, const Context& context);
    Rect addLayer(const Layer& layer, Context context);
    Rect addShape(const Values& values, const Context& context);
    Rect addInnerClip(const Values& values, Context context);
    Rect addCaption(const Values& values, const Context& context);
    Rect addBox(const Values& values, const Context& context);
    Rect addMark(decltype(Mark::figure) figure, const Rect& extent, const Context& context);

    void cutOff(size_t firstMark, const Rect& mask);
    void spend(size_t effort);

    ArtFiles& _files;
    ArtVariables _variables;
    Drawing _drawing;
    size_t _effort = 0;
};

} // namespace zd
