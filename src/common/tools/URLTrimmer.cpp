/*
 * Scans backwards, moving the start behind each slash counted, so an address without slashes, or a
 * count below one, gives the whole address.
 */
#include "common/tools/URLTrimmer.h"

namespace zd {

std::string URLTrimmer::trimURL(std::string_view url, int numOfSlashesToGoBack) {
    size_t start = 0;
    for (size_t position = url.size(); position > 0 && numOfSlashesToGoBack > 0; --position) {
        if (url[position - 1] != '/') continue;
        start = position;
        --numOfSlashesToGoBack;
    }
    return std::string(url.substr(start));
}

} // namespace zd
