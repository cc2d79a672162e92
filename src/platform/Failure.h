#pragma once
// The one way the game ends when it cannot go on: a start-up step fails, the
// window or OpenGL cannot be had, or a new best score cannot be saved.
#include <string>

// The status the game ends with after any such failure.
constexpr int kFailureStatus = 1;

// Where the message goes: the data files speak on standard output, SDL, GLEW
// and OpenGL on standard error.
enum class MessageStream { out, err };

// Whether SDL is up and must be shut down; not when SDL itself failed to start.
enum class SdlShutDown { yes, no };

// Prints message exactly as given (its own line feed, or none), shuts SDL
// down as asked and returns kFailureStatus for the caller to end with.
int endWithFailure(MessageStream stream, const std::string& message,
                   SdlShutDown shutDown = SdlShutDown::yes);
