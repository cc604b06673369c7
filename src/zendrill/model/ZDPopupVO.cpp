/*
 * Prepares the text about the found buddy for the popup, adding the question mark after the cut so
 * that it is not cut off.
 */
#include "zendrill/model/ZDPopupVO.h"

#include "common/tools/StringTool.h"

namespace zd {

std::string ZDPopupVO::friendRequestInfo() const {
    constexpr int MAX_LENGTH = 40;
    // Without this, a blank text would come out as a lone "?".
    if (StringTool::isStringJustWhitespace(_friendRequestInfo)) return "";
    return StringTool::truncateWord(_friendRequestInfo, MAX_LENGTH) + "?";
}

} // namespace zd
