/*
 * Stores report values as shared, read-only JSON.
 */
#include "common/tools/LogValues.h"

#include "common/tools/QLJson.h"

namespace zd {

// The static null gives an unset value something that outlives the call to refer to.
const Json& LogValue::json() const {
    static const Json none;
    return _json ? *_json : none;
}

void LogValue::setJson(const Json& value) {
    _json = std::make_shared<Json>(value);
}

void LogValue::setFlag(bool value) {
    setJson(value);
}

// Whole numbers arrive here as doubles too, so 3 is held as 3.0.
void LogValue::setNumber(double value) {
    setJson(value);
}

void LogValue::setText(std::string_view value) {
    setJson(value);
}

LogValues::LogValues(std::initializer_list<std::pair<std::string_view, LogValue>> values) {
    Json object = Json::object();
    // If a name occurs twice, the later value replaces the earlier one.
    for (const auto& [name, value] : values) object[std::string(name)] = value.json();
    _object = LogValue(object);
}

} // namespace zd
