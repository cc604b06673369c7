#pragma once

#include <span>
#include <string_view>

namespace zd {

/// One way in for outside input. It takes any bytes, and throws or crashes only if the app has a fault.
struct FuzzTarget {
    std::string_view name;
    /// The folder of its seeds, below `corpus`.
    std::string_view corpus;
    void (*feed)(std::string_view bytes);

    /// Feeds it in a process as good as new.
    void run(std::string_view bytes) const;
};

std::span<const FuzzTarget> fuzzTargets();

/// The app would log an exception in a handler and go on. Here it is a finding.
void abortOnUncaught();

void feedLaunchAddress(std::string_view bytes);
void feedStoredLogins(std::string_view bytes);
/// The first line names a call and gives a status, as in "friends 200", and the rest is the body of that call's answer.
void feedProxy(std::string_view bytes);
/// The same, for the screens that show the answer. This is far slower.
void feedScreens(std::string_view bytes);

void feedMarkup(std::string_view bytes);
void feedBundle(std::string_view bytes);
/// The SVG text of a bundle's only shape, which spares the fuzzer the JSON around it.
void feedShape(std::string_view bytes);
void feedPicture(std::string_view bytes);
void feedSound(std::string_view bytes);

} // namespace zd
