#pragma once

#include <cstddef>

/// What Browser.js does for the C++ side.
extern "C" {

/// `bytes` is the answer's body, or with a status of 0 the reason why there is none; `tooLong` tells a body that ran
/// past the limit. They last only for the call.
using BrowserAnswered = void(void* asker, int status, int tooLong, const char* bytes, size_t size);

/// Starts a request, which `asker` stands for from then on. `headers` holds names and values by turns, and then null.
void browserFetch(void* asker, const char* method, const char* url, const char* const* headers, const char* body,
                  size_t bodySize, size_t maxAnswerSize, BrowserAnswered* answered);
/// No answer comes after this.
void browserAbandonFetch(void* asker);

/// Lets sound play again if the browser has stopped it. That works only while a press is being handled.
void browserResumeAudio();

/// Puts a new canvas in the place of the module's own, with the same id and looks, as a canvas that has once had a
/// WebGL context can give no other kind. Only a window opened after this draws on it and takes its events.
void browserReplaceCanvas();

/// While `guard` is set, the browser asks before the page is left, reloaded or closed.
void browserGuardLeaving(bool guard);
}
