#pragma once

#include "platform/art/ArtLibrary.h"

namespace zd {

/// Art as a screen hands it over: a linkage name, which must be in the app's library, or a clip from anywhere.
struct Art {
    Art(ClipPtr clip = nullptr) : clip(std::move(clip)) {}
    Art(std::string_view linkageName) : clip(ArtLibrary::getInstance().clip(linkageName)) {}
    Art(const std::string& linkageName) : Art(std::string_view(linkageName)) {}
    Art(const char* linkageName) : Art(std::string_view(linkageName)) {}

    ClipPtr clip;
};

} // namespace zd
