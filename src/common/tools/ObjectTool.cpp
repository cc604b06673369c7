/*
 * Lists the top level of a JSON value, one entry per line, for the console or as text. Both
 * listings take their entries from the same masked copy.
 */
#include "common/tools/ObjectTool.h"

#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "common/tools/Secrets.h"
#include "platform/core/Console.h"

namespace zd {
namespace {

std::vector<std::pair<std::string, std::string>> entriesOf(const Json& object) {
    std::vector<std::pair<std::string, std::string>> entries;
    // A plain number or text has no keys, so it gives an empty list.
    if (!object.is_structured()) return entries;
    // Masks the whole value before it is split, while nested keys are still there to go by. The
    // caller's object is unchanged.
    const Json masked = Secrets::maskJson(object);
    for (const auto& item : masked.items()) entries.emplace_back(item.key(), QLJson::toText(item.value()));
    return entries;
}

} // namespace

void ObjectTool::traceOutObject(const Json& object, std::optional<std::string_view> header) {
    if (object.is_null()) return;
    QLLogger::bigBreak();
    if (header) QLLogger::debug(*header);
    // An authToken entry shows only that it was received, whatever masking left in its value.
    for (const auto& [key, value] : entriesOf(object))
        Console::getInstance().write("   " + key + ": " + (key == "authToken" ? "received" : value));
    QLLogger::bigBreak();
}

std::string ObjectTool::returnObject(const Json& object) {
    if (object.is_null()) return "";
    // {"a": 1} gives an opening brace, a tabbed "a:1," line, an empty line and a closing brace.
    std::string text = "{\n";
    for (const auto& [key, value] : entriesOf(object)) text += "\t" + key + ":" + value + ",\n";
    return text + "\n}";
}

} // namespace zd
