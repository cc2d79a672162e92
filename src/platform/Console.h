#pragma once
// Where the command line's answers are printed.

// On Windows the game is a windowed program, which starts with no console:
// --help, --version and --check-words would print nowhere. This attaches
// standard output and error to the console the game was typed in, unless
// they were already redirected to a file or a pipe. Elsewhere it does nothing.
void attachParentConsole();
