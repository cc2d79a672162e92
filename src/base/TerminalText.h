#pragma once
// Text from a file made safe to print to a terminal: a history's field or a
// file's name may hold escape sequences that would retitle or clear it.
#include <string>

// text with every control character spelt out, as the word checker spells
// them: a tab as \t, a C0 control byte or DEL as \xNN, a C1 control (U+0080 to
// U+009F, which some terminals obey as escapes) as \u0080, and a byte that
// starts no well-formed UTF-8 sequence as \xNN; a backslash stays as it is.
std::string escapedForTerminal(const std::string& text);
