#include "common/tools/CustomEvent.h"

#include "common/tools/ObjectTool.h"
#include "common/tools/QLJson.h"

namespace zd {
namespace {

/// A body of a type that JSON has no form for shows as an object without keys.
Json describe(const Body& body) {
    if (body.empty()) return nullptr;
    if (const auto* json = body.find<Json>()) return *json;
    if (const auto* text = body.find<std::string>()) return *text;
    if (const auto* whole = body.find<int>()) return *whole;
    if (const auto* real = body.find<double>()) return *real;
    if (const auto* flag = body.find<bool>()) return *flag;
    return Json::object();
}

} // namespace

std::string BodyEvent::toString() const {
    return "[" + eventName() + " eventBody=" + QLJson::stringify(describe(_eventBody)) + "]";
}

std::string CustomEvent::toString() const {
    return ObjectTool::returnObject(describe(eventBody()));
}

} // namespace zd
