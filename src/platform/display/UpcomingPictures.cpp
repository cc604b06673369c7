#include "platform/display/UpcomingPictures.h"

namespace zd {
namespace {

/// A host that is this far behind has no use for the oldest.
constexpr size_t MAX_WAITING = 512;

} // namespace

void UpcomingPictures::add(const BitmapDataPtr& picture) {
    if (!picture || picture->texture()) return;
    if (_waiting.size() == MAX_WAITING) _waiting.pop_front();
    _waiting.push_back(picture);
}

BitmapDataPtr UpcomingPictures::takeNext() {
    while (!_waiting.empty()) {
        const BitmapDataPtr picture = _waiting.front().lock();
        _waiting.pop_front();
        if (picture && !picture->texture()) return picture;
    }
    return nullptr;
}

void UpcomingPictures::paintWaiting() const {
    for (const auto& waiting : _waiting) {
        const BitmapDataPtr picture = waiting.lock();
        if (!picture || picture->isPainted() || picture->flatColour()) continue;
        try {
            picture->image();
        } catch (const std::exception&) {
            // It is left unpainted, to fail where it is shown, as any other picture would.
        }
    }
}

} // namespace zd
