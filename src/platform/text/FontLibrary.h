#pragma once

#include "platform/core/Singleton.h"
#include "platform/text/Font.h"

#include <optional>

namespace zd {

/// The typefaces inside the binary. The web page, which has no use for Device, holds only the other two.
enum class Face { Letters, Display, Device };

/// Holds the embedded fonts, and the names under which the app has registered them.
class FontLibrary : public Singleton<FontLibrary> {
public:
    /// Registering a name again gives it the new face.
    void registerFont(std::string_view name, Face face) { _registered.insert_or_assign(std::string(name), face); }
    std::optional<Face> find(std::string_view name) const;

    /// The face's font; its bold cut when that is asked for and there is one.
    std::shared_ptr<const Font> font(Face face, bool bold = false) const;

private:
    friend Singleton;
    FontLibrary();

    // In this order, because each face falls back on one made before it.
    std::shared_ptr<const Font> _device;
    std::shared_ptr<const Font> _deviceBold;
    std::shared_ptr<const Font> _letters;
    std::shared_ptr<const Font> _display;
    std::map<std::string, Face, std::less<>> _registered;
};

} // namespace zd
