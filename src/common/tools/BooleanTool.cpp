/*
 * Reads a text as a Boolean by comparing its lower-case form with fixed words: "Yes" is true,
 * while "on" is false with a warning that quotes the original text.
 */
#include "common/tools/BooleanTool.h"

#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"

namespace zd {

bool BooleanTool::toBoolean(std::string_view text) {
    const std::string lower = StringTool::toLowerCase(text);
    if (lower == "1" || lower == "true" || lower == "yes") return true;
    if (!lower.empty() && lower != "0" && lower != "false" && lower != "no")
        QLLogger::warning("value: " + std::string(text) + " was not a valid string to pass into BooleanTool.toBoolean");
    return false;
}

} // namespace zd
