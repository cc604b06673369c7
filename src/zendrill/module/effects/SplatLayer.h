#pragma once

#include "zendrill/module/effects/MergedPicture.h"
#include "zendrill/module/effects/SplatComp.h"

namespace zd {

class Tile;

/// Spatters slime around a tile that has landed back home. The drops are made once and used again in turn; those on
/// show are baked into one picture soon after they land, and at the latest when they are needed again. The layer takes
/// no input.
class SplatLayer : public QLComponent {
public:
    static constexpr size_t NUM_SPLATS_IN_CACHE = 120;

    explicit SplatLayer(const SpriteRipperPtr& ripper);
    void clearComponentData() override;

    /// Sprays on in the direction in which the tile flew, and in a ring around the centre.
    void makeSplats(Point centre, std::string_view color, const Tile& flownTile);

private:
    void placeDrop(Point centre, std::string_view color, int radius, double degrees);
    void bakeAfterFrame();
    /// Whether a drop on show was baked.
    bool bakeNext();

    const std::shared_ptr<Sprite> _splatHolder = make<Sprite>();
    const std::shared_ptr<MergedPicture> _mergedBitmap = make<MergedPicture>(screenResX(), screenResY());
    std::vector<std::shared_ptr<SplatComp>> _splatCache;
    size_t _curSplatIndex = 0;
    /// The drops on show are those from this index on, round the cache.
    size_t _nextToBake = 0;
    size_t _dropsOnShow = 0;
    bool _bakeQueued = false;
};

} // namespace zd
