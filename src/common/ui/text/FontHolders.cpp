/*
 * Building one of these holders registers its fonts, by name and face, with the shared
 * FontLibrary.
 */
#include "common/ui/text/FontHolders.h"

#include "common/tools/QLLogger.h"
#include "common/ui/text/FontConsts.h"
#include "platform/text/FontLibrary.h"

namespace zd {

DefaultFonts::DefaultFonts() {
    FontLibrary& fonts = FontLibrary::getInstance();
    fonts.registerFont(FontConsts::CFF_MARVOS_SWISS_BOLD, Face::Letters);
    fonts.registerFont(FontConsts::CFF_GOTHAM, Face::Device);
    fonts.registerFont(FontConsts::CFF_MIKADO_BOLD, Face::Display);
    QLLogger::debug("Initialised DefaultFonts Class");
}

ZendrillModuleFonts::ZendrillModuleFonts() {
    // The same name and face as in DefaultFonts, so this font is registered whichever of the two
    // is built.
    FontLibrary::getInstance().registerFont(FontConsts::CFF_MIKADO_BOLD, Face::Display);
    QLLogger::debug("Initialised ZendrillModuleFonts Class");
}

} // namespace zd
