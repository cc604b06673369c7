#pragma once

namespace zd {

/// Making a holder registers its fonts for the whole process. It need not be kept.
struct DefaultFonts {
    DefaultFonts();
};

struct ZendrillModuleFonts {
    ZendrillModuleFonts();
};

/// The launcher has no fonts of its own.
struct ZendrillLauncherFonts {};

} // namespace zd
