/*
 * Gives the font names one spelling, shared by the code that registers a font and the code that
 * asks for it.
 */
#pragma once

#include <string_view>

namespace zd {

/// The names under which fonts are registered. The font holders say which of them the app carries.
struct FontConsts {
    // The value ends in "Swis", with one s and no "Bold"; text that names the font directly has to
    // match that.
    static constexpr std::string_view CFF_MARVOS_SWISS_BOLD = "cffMarvosSwis";
    static constexpr std::string_view CFF_CHALK_BOARD = "cffChalkBoard";
    static constexpr std::string_view CFF_MYRIAD_PRO = "cffMyriadProRegular";
    static constexpr std::string_view CFF_TIMES_NEW_ROMAN = "cffTimesNewRoman";
    static constexpr std::string_view CFF_SECRET_ADMIRER = "cffSecretAdmirer";
    static constexpr std::string_view CFF_APPLE_CHANCERY = "cffAppleChancery";
    static constexpr std::string_view CFF_HOUSE_A_RAMA = "cffHouseArama";
    static constexpr std::string_view CFF_MINION_PRO = "cffMinionPro";
    static constexpr std::string_view CFF_FAWN_SCRIPT = "cffFawnScript";
    static constexpr std::string_view CFF_GOTHAM = "cffGotham";
    static constexpr std::string_view CFF_KINGPIN = "cffKingpin";
    static constexpr std::string_view CFF_MIKADO_BOLD = "cffMikadoBold";
    static constexpr std::string_view CFF_MUSEO_SANS_ROUNDED = "cffMuseoSansRounded";
    // A different key from CFF_MIKADO_BOLD, so registering that one does not make this name known.
    static constexpr std::string_view DYNAMIC_MIKADO_BOLD = "dynamicMikadoBold";
};

} // namespace zd
