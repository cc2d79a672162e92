#pragma once
// Checks a word list for whatever would make the game play it differently
// from what its author meant: a teacher's list should not quietly drop a
// category, fall a blank word or show a word no one can type.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "data/WordList.h"

struct WordListProblem {
  std::int32_t line;    // 1-based line of the file; 0 for the list as a whole
  std::string message;  // one sentence, naming the line's text where it helps
};

// Every problem of a list already read, in line order, the whole-list ones last.
// missingTiles: the characters with a tile of their own whose picture the
// folder the game runs in lacks (one made before the accented capitals).
std::vector<WordListProblem> checkWordList(const WordList& list,
                                           const std::vector<std::string>& missingTiles = {});

// Reads the file at path with the game's own reader and writes one line per
// problem to out ("NAME:LINE: message", or "NAME: message" for the whole
// list), then a verdict line. NAME is shownName. A file that cannot be read
// is reported on err. Returns the exit status: 0 when the list plays as
// intended, 1 otherwise.
int checkWordFile(const std::string& path, const std::string& shownName, std::ostream& out,
                  std::ostream& err, const std::vector<std::string>& missingTiles = {});

// The same for a list's text in hand (a page's, a link's): read with the
// game's reader from the text's bytes as from a file's.
int checkWordText(const std::string& text, const std::string& shownName, std::ostream& out,
                  const std::vector<std::string>& missingTiles = {});

// The report of both for a list already read and checked: its problem lines
// and verdict on out, and the exit status.
int reportWordList(const WordList& list, const std::vector<WordListProblem>& problems,
                   const std::string& shownName, std::ostream& out);

// True when the line falls as a word a player can match: no header, not blank
// or only spaces, every character one the keys type (a word with a tile
// missing, or too wide, still plays).
bool isPlayableWord(const std::string& line);
