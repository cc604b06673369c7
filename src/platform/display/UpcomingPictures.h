#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"

#include <deque>

namespace zd {

/// Pictures that are likely to be shown soon, for the host to get ready in the time that frames leave over. A host on
/// virtual time has no such time, so nothing may depend on it.
class UpcomingPictures : public Singleton<UpcomingPictures> {
public:
    void add(const BitmapDataPtr& picture);

    /// For the host: the picture that has waited longest of those that are still alive and not ready, or null.
    BitmapDataPtr takeNext();
    /// Paints the waiting pictures, and leaves them waiting to be handed to the renderer. For a host with time to spare
    /// on another thread before its first frame, while nothing else touches them.
    void paintWaiting() const;

private:
    friend Singleton;
    UpcomingPictures() = default;

    std::deque<std::weak_ptr<const BitmapData>> _waiting;
};

} // namespace zd
