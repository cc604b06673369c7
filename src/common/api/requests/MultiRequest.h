#pragma once

#include "common/api/requests/APIRequest.h"

namespace zd {

/// A request of several kinds, which sets itself up as its own kind each time it is sent.
class MultiRequest : public APIRequest {
public:
    explicit MultiRequest(std::string_view subType) : _subType(subType) {}

    const std::string& subType() const { return _subType; }

protected:
    /// `setUp` sets the address and the URL variables.
    void registerSubtype(std::string_view type, std::function<void()> setUp, std::string_view method = "GET");
    /// A subtype that was not registered gives a warning, and nothing is sent.
    void load() override;

private:
    struct Subtype {
        std::function<void()> setUp;
        std::string method;
    };

    std::string _subType;
    std::map<std::string, Subtype> _subtypes;
};

} // namespace zd
