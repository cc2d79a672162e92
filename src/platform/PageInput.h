#pragma once
// What the web page's own controls type and press, handed to the game as
// SDL's events: the touch buttons and the text field that raises a phone's or
// a tablet's on-screen keyboard. Plain SDL, so the desktop's tests drive it.
#include <cstddef>
#include <string>

// The page hands over what came since the last frame as entries, each ended
// by a line feed: "t" and the text typed (UTF-8), or "k" and a key's name
// (Left, Right, Tab, Backspace, Enter, Space, Escape). A key is pressed and let go at once;
// each character of a text arrives as text with no key, as an on-screen
// keyboard's does, but for a space, which is the space bar. Unknown keys, control characters and
// malformed bytes are dropped. Returns how many events went into SDL's queue.
std::size_t pushPageInput(const std::string& entries);
