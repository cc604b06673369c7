#pragma once

namespace zd {

class LoadingItem;

/// Tells whether a loaded file holds something other than was expected, and logs an error if so. A missing item counts
/// as corrupt.
struct CorruptFileChecker {
    static bool isThisMP3Corrupt(const LoadingItem* item);
    static bool isThisSWFCorrupt(const LoadingItem* item);
    static bool isThisBinaryCorrupt(const LoadingItem* item);
};

} // namespace zd
