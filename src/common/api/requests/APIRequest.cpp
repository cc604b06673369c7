/*
 * Parses the trimmed answer as JSON, keeping a blank answer apart from text that does not parse.
 */
#include "common/api/requests/APIRequest.h"

#include "common/tools/QLJson.h"
#include "common/tools/StringTool.h"

namespace zd {

std::optional<Json> APIRequest::responseJSON() const {
    const std::string text = StringTool::trim(responseString());
    return text.empty() ? std::make_optional<Json>() : QLJson::tryParse(text);
}

} // namespace zd
