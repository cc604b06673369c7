#pragma once

#include "common/tools/ErrorReport.h"

#include <functional>

namespace zd {

class Event;

/// Writes lines to the debug console, with secrets masked, and hands programming errors to one callback.
/// A verbose line starts with the time in UTC and the caller.
class QLLogger {
public:
    using ErrorCallback = std::function<void(const QLError& error, const LogValues& extraParams)>;

    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view WARNING = "WARN";
    static constexpr std::string_view INFO = "INFO";
    static constexpr std::string_view DEBUG = "DEBUG";
    static constexpr std::string_view IMPORTANT = "IMPORTANT";
    static constexpr std::string_view OBJECT = "OBJ";
    static constexpr std::string_view EVENT = "EVENT";

    QLLogger() = delete;

    static void info(std::string_view msg, bool verboseMode = true, CallSite caller = CallSite::here());
    static void debug(std::string_view msg, bool verboseMode = true, CallSite caller = CallSite::here());
    static void warning(std::string_view msg, bool verboseMode = true, CallSite caller = CallSite::here());
    static void important(std::string_view msg, bool verboseMode = true, CallSite caller = CallSite::here());
    static void object(const Json& obj, bool verboseMode = false, CallSite caller = CallSite::here());
    static void event(const Event& event, bool verboseMode = false, CallSite caller = CallSite::here());
    static void bigBreak();
    static void smallBreak(CallSite caller = CallSite::here());

    /// Calls the callback at once and writes nothing; without a callback it only warns.
    static void error(const QLError& error, const LogValues& extraParams = {});
    /// Reports a value that the caller has no case for, under `key`.
    static void switchNotFound(const LogValue& value, std::string_view key = "sw", CallSite caller = CallSite::here());
    /// How many errors have been logged, with or without a callback.
    static int errorCount();
    /// Lets a test see every error too, whoever has the callback.
    static void setErrorObserver(ErrorCallback observer);

    /// The first callback stays for good. From then on, exceptions that no handler caught are logged as errors too.
    static void setSendErrorReportCallback(ErrorCallback callback);
};

} // namespace zd
