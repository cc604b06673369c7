/*
 * Builds popup texts from the last failed address and the last login error. The three file
 * messages put shortErrorURL into fixed wording, so setShortErrorURL has to be called before them.
 */
#include "common/model/ErrorVO.h"

#include "common/tools/PopupConsts.h"
#include "common/tools/StringTool.h"
#include "common/tools/URLTrimmer.h"

#include <fmt/core.h>

namespace zd {

std::string ErrorVO::shortErrorURL() const {
    constexpr int MAX_LENGTH = 18;
    if (StringTool::isStringJustWhitespace(_errorURL)) return "";
    // An address of up to 18 characters is shown whole; a longer one is trimmed first and then
    // truncated.
    if (StringTool::length(_errorURL) <= MAX_LENGTH) return _errorURL;
    return StringTool::truncateWord(URLTrimmer::trimURL(_errorURL, 1), MAX_LENGTH);
}

std::string ErrorVO::missingFilePopupMsg() const {
    return std::string(PopupConsts::MISSING_FILE_ERROR) + shortErrorURL();
}

std::string ErrorVO::blockedFilePopupMsg() const {
    return fmt::format("{}{}{}", PopupConsts::BLOCKED_FILE_ERROR_PART1, shortErrorURL(),
                       PopupConsts::BLOCKED_FILE_ERROR_PART2);
}

std::string ErrorVO::corruptLocalFilePopupMsg() const {
    return fmt::format("{}{}{}", PopupConsts::CORRUPT_LOCAL_FILE_ERROR_PART_1, shortErrorURL(),
                       PopupConsts::CORRUPT_LOCAL_FILE_ERROR_PART_2);
}

std::string ErrorVO::loginServerPopupMsg() const {
    // The stored error must read on from "User": "not found" gives "User not found".
    return "User " + _loginServerError;
}

} // namespace zd
