#pragma once

#include "common/api/services/ServiceProxy.h"
#include "common/api/services/UserDataEntry.h"

namespace zd {

/// Reads and writes the signed-in user's data store. An answer that holds the word "Error" is dropped.
class UserDataProxy : public ServiceProxy {
public:
    static constexpr std::string_view NAME = "UserDataProxy";

    UserDataProxy() : ServiceProxy(NAME) {}

    /// The entry comes back as RECEIVED_USER_DATA.
    void requestUserData(const std::string& key);
    void saveUserData(const std::string& key, const std::string& data);

protected:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
};

} // namespace zd
