#pragma once

#include "server/Options.h"

#include <memory>
#include <string>

namespace zd::server {

/// Stands in for all of the app's servers on one loopback port, from its own threads, for as long as it lives.
/// It has a namespace of its own because tests link it beside the client, with which it shares nothing.
class Server {
public:
    /// Returns once it is listening. Throws if an option is unsound or the port is taken.
    explicit Server(const Options& options, Hooks hooks = {});
    /// Ends every connection, gives up the sign-ins still waiting for their check, and frees the port.
    ~Server();

    int port() const;
    /// "http://127.0.0.1:PORT".
    std::string url() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace zd::server
