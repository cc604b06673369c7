/*
 * Writes an event as one line of text, leaving out the optional parts that carry nothing.
 */
#include "common/tools/QLTrackEvent.h"

#include "common/tools/NumberDigitFormatter.h"
#include "common/tools/QLJson.h"

#include <cmath>

namespace zd {

std::string QLTrackEvent::toString() const {
    std::string text = "TrackEvent [category: " + _category + ", action: " + _action;
    if (_label && !_label->empty()) text += ", label: " + *_label;
    // Zero and NaN count as no value, so neither prints a value part.
    if (_value && *_value != 0 && !std::isnan(*_value)) text += ", value: " + NumberDigitFormatter::toText(*_value);
    if (!extraParams().is_null()) text += ", extra params: " + QLJson::toText(extraParams());
    return text + "]";
}

} // namespace zd
