#pragma once
// The language the player's system speaks: on Linux the locale settings in
// the environment, in gettext's order; on Windows the user's display language.
// (In a browser the page asks the browser: platform/web/WebPage.)
#include "base/Language.h"

Language systemLanguage();
