/*
 * Prints an input field event with its flags and its enter text on one line.
 */
#include "common/tools/InputTextEvent.h"

#include <fmt/core.h>

namespace zd {

std::string InputTextEvent::toString() const {
    // The interface does not derive from Object, so this casts across to reach the class name. A
    // null pointer stays null and prints as null.
    const auto* field = dynamic_cast<const Object*>(inputTextMC.get());
    return fmt::format("[{} inputTextMC={} bubbles={} cancelable={} dontMoveView={} showHide={} showDelete={} "
                       "showEnter={} enterText=\"{}\"]",
                       type(), field ? field->className() : "null", bubbles(), cancelable(), dontMoveView, showHide,
                       showDelete, showEnter, enterText);
}

} // namespace zd
