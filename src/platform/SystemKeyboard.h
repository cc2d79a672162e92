#pragma once
// The keyboard layout the system types with, as far as the on-screen keyboard
// tells layouts apart.
#include "base/KeyboardLayout.h"

// SDL's key on the four telling keys (see LayoutProbe); us in a browser,
// where SDL knows no layout and the page tells it instead.
LayoutName systemKeyboardLayout();
