#pragma once

#include "startup/Options.h"

namespace zd {

/// Puts the options and the environment's secrets into the app's settings. It needs no host, so a mistake is reported
/// before a window opens: it throws, with one line for the user.
void configureApp(const Options& options);

/// Puts the app on the stage of the host that is running, and hands it the launch address.
void startApp(const Options& options);

} // namespace zd
