/*
 * Formats log lines for the console and routes errors to callbacks. The level methods meet in
 * writeLine, which masks the message and adds time and caller when verbose. Errors take another
 * path: they are counted, shown to the observer, then given to the report callback, all held in
 * one shared state. Until that callback is set, an error ends as a warning line.
 */
#include "common/tools/QLLogger.h"

#include "common/tools/QLJson.h"
#include "common/tools/Secrets.h"
#include "platform/core/Console.h"
#include "platform/time/Clock.h"

#include <ctime>

namespace zd {
namespace {

constexpr size_t BIG_BREAK_LENGTH = 124;

struct LoggerState : Singleton<LoggerState> {
    QLLogger::ErrorCallback sendErrorReportCallback;
    QLLogger::ErrorCallback errorObserver;
    int errorCount = 0;
};

std::string timeStamp() {
    const auto seconds = static_cast<std::time_t>(Clock::getInstance().epochMillis() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // Builds the string from the buffer and the length strftime returns; the format needs 19
    // characters for a four-digit year.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc)};
}

std::string callerPart(const CallSite& caller) {
    std::string text = "[" + std::string(caller.fileName()) + " - " + std::string(caller.function) + "()";
    // A line of zero or less counts as unknown and is left out.
    if (caller.line > 0) text += " : " + std::to_string(caller.line);
    return text + "] - ";
}

void writeLine(std::string_view level, std::string_view msg, bool verboseMode, const CallSite& caller) {
    const std::string start = verboseMode ? timeStamp() + " " + callerPart(caller) + " " : "";
    Console::getInstance().write(start + std::string(level) + " " + Secrets::mask(msg));
}

void logUncaught(const std::exception& exception) {
    // A thrown QLError keeps the origin it was made with. Other exceptions are wrapped, and their
    // origin is this function, not the place of the throw.
    const auto* error = dynamic_cast<const QLError*>(&exception);
    QLLogger::error(error ? *error : QLError(exception.what()));
}

} // namespace

void QLLogger::info(std::string_view msg, bool verboseMode, CallSite caller) {
    writeLine(INFO, msg, verboseMode, caller);
}

void QLLogger::debug(std::string_view msg, bool verboseMode, CallSite caller) {
    writeLine(DEBUG, msg, verboseMode, caller);
}

void QLLogger::warning(std::string_view msg, bool verboseMode, CallSite caller) {
    writeLine(WARNING, msg, verboseMode, caller);
}

void QLLogger::important(std::string_view msg, bool verboseMode, CallSite caller) {
    writeLine(IMPORTANT, msg, verboseMode, caller);
}

void QLLogger::object(const Json& obj, bool verboseMode, CallSite caller) {
    // Masks the structure first, while keys and values are still separate, and the written text is
    // masked again in writeLine.
    writeLine(OBJECT, QLJson::stringify(Secrets::maskJson(obj)), verboseMode, caller);
}

void QLLogger::event(const Event& event, bool verboseMode, CallSite caller) {
    writeLine(EVENT, event.type(), verboseMode, caller);
}

void QLLogger::bigBreak() {
    debug(std::string(BIG_BREAK_LENGTH, '-'), false);
}

void QLLogger::smallBreak(CallSite caller) {
    debug("---", true, caller);
}

void QLLogger::error(const QLError& error, const LogValues& extraParams) {
    LoggerState& state = LoggerState::getInstance();
    // Counted before the callbacks run, so one that reads errorCount sees this error included.
    ++state.errorCount;
    if (state.errorObserver) state.errorObserver(error, extraParams);
    if (state.sendErrorReportCallback) return state.sendErrorReportCallback(error, extraParams);
    // Passes the error's origin, so the line points to where the error was made.
    warning("Can't the send error report. The callback has not been set!", true, error.origin());
}

void QLLogger::switchNotFound(const LogValue& value, std::string_view key, CallSite caller) {
    error(QLError(QLError::SWITCH_NOT_FOUND, caller), {{key, value}});
}

int QLLogger::errorCount() {
    return LoggerState::getInstance().errorCount;
}

void QLLogger::setErrorObserver(ErrorCallback observer) {
    LoggerState::getInstance().errorObserver = std::move(observer);
}

void QLLogger::setSendErrorReportCallback(ErrorCallback callback) {
    LoggerState& state = LoggerState::getInstance();
    // A second callback is dropped with a warning and the first stays in use.
    if (state.sendErrorReportCallback) return warning("_sendErrorReportCallback has already been set!");
    state.sendErrorReportCallback = std::move(callback);
    // Installed after the callback is stored, so an uncaught exception already has somewhere to
    // go.
    Console::getInstance().setUncaughtHandler(logUncaught);
}

} // namespace zd
