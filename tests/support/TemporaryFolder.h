#pragma once

#include <set>
#include <string>

namespace zd {

/// A new, empty folder, which goes with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    /// The names of the files in it, at any depth.
    std::multiset<std::string> fileNames() const;

private:
    std::string _path;
};

} // namespace zd
