#pragma once
// history.csv, the player's games one line each: bytes in, values out.
//
// UTF-8 text, one line per game after the header, each ending in "\n"
// (readers take "\r\n" too). Fields are quoted as RFC 4180 asks where they
// need it: a field holding a comma or a double quote, or starting or ending
// with a space, is put in double quotes, an inner quote doubled. No field
// ever holds a line break: the writer turns each CR and LF into a space, so
// a line torn by a crash can never swallow the next one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The first line of every history, exactly.
extern const char* const kHistoryHeader;
// The first line of a history written before the typing_wpm column, and of
// one before the seed column: the next append rewrites such a history with
// kHistoryHeader and the columns it lacks empty on each line.
extern const char* const kHistoryHeaderBeforeTypingSpeed;
// The first line of a history written before the seed column: the next
// append rewrites such a history with kHistoryHeader and an empty seed on
// each line.
extern const char* const kHistoryHeaderBeforeSeed;
// The most games a history keeps; older lines are dropped when it grows past.
constexpr std::size_t kHistoryMaxGames = 10000;

// The largest values a line may hold; a reader refuses a line holding more,
// and the writer writes a larger value as the largest (and a negative value,
// or one that is not a number, as 0.0), so that no game is lost to a value
// the reader would refuse.
constexpr double kHistoryMaxSeconds = 100000000.0;  // over three years of play
constexpr double kHistoryMaxWpm = 1000000.0;
constexpr double kHistoryMaxAccuracy = 100.0;

// One game as its line holds it.
struct GameSummary {
  std::string ended;            // local time, ISO 8601 with its offset: 2027-01-02T09:15:03+01:00
  double seconds = 0.0;         // play time: counted seconds the game updated
  std::int32_t score = 0;       // may be negative
  std::int32_t wordsTyped = 0;  // words destroyed by typing their text
  std::int32_t wordsLanded = 0;
  std::int64_t characters = 0;  // characters typed right
  double wpm = 0.0;             // characters / 5 per minute of play time
  double accuracy = 0.0;        // right keystrokes / all, as a percentage (75.0)
  std::string pace = "normal";
  std::string category = "default";  // as the game keeps it: default, animals, ...
  std::string wordList;              // the list's file name
  // Each character that was due when a keystroke was wrong, with how often,
  // most first (ties in the order the characters first went wrong). Written
  // as "E:3 R:2", the space character as "Space"; a character is one UTF-8
  // sequence or one stray byte.
  std::vector<std::pair<std::string, std::int32_t>> missedKeys;
  // The words that landed, in landing order, written with "|" between them
  // (a word may hold spaces: SEA LION). A "|" inside a word, which no word
  // list has a tile for, reads back as two words.
  std::vector<std::string> missedWords;
  std::string seed;  // the challenge's seed; empty for a game without one
  // Characters of the words typed right / 5 per minute of typing time (the
  // keys' own time within each word); 0 where a history lacks it.
  double typingWpm = 0.0;
};

// Every value the same (the decimals compared exactly).
bool operator==(const GameSummary& a, const GameSummary& b);
bool operator!=(const GameSummary& a, const GameSummary& b);

// One whole line for the game, ending in "\n", its fields in kHistoryHeader's
// order. seconds, wpm, accuracy and typing_wpm have exactly one decimal: the value times
// ten (a double product) rounded half away from zero (12.25 gives 12.3, 100
// gives 100.0), the digits made from that integer, so no locale ever puts a
// comma there. The other numbers are plain decimal integers; a negative
// count is written as 0. A missed key with a count below 1, or that is not
// one character, is left out.
std::string historyLine(const GameSummary& game);
// The same line in a history of kHistoryHeaderBeforeTypingSpeed's layout:
// without the typing speed; and of kHistoryHeaderBeforeSeed's: without the
// seed either.
std::string historyLineBeforeTypingSpeed(const GameSummary& game);
std::string historyLineBeforeSeed(const GameSummary& game);

// The game's line for a history whose first line is header (without its line
// end; a byte order mark before it is ignored), so that every line of a file
// is in that file's own column order.
struct HistoryLayoutLine {
  // The header is one readHistory recognises. Nothing is ever written into a
  // file whose header is not: its lines could never be read back.
  bool recognised = false;
  // The game's known columns the header lacks, each after a comma
  // (",seed"): what the file's rewrite adds at the end of its header, each
  // older line getting an empty field for each.
  std::string addedColumns;
  std::string line;           // the header's own columns; a column the game does not know is empty
  std::string lineWithAdded;  // the same with addedColumns' fields after it
};
HistoryLayoutLine historyLineFor(const GameSummary& game, std::string_view header);

struct HistoryReading {
  std::vector<GameSummary> games;  // in file order, oldest first
  std::int64_t skipped = 0;        // lines that were not a whole game: torn, garbage
  // The bytes have a first line, and it is not a header readHistory
  // recognises: not a history at all.
  bool notAHistory = false;
};

// Reads a whole history. The bytes are split at each "\n" first (a "\r"
// before it is part of the line end); empty lines are ignored everywhere.
// The first line that is not empty is the header (a UTF-8 byte order mark
// before it is ignored). Columns are found by the header's names, so a
// column added later at the end, or columns in another order, read the
// same. A header that lacks one of kHistoryHeader's names but seed and
// typing_wpm (which older histories lack: their games read with no seed and
// a typing speed of 0), or names one of them twice, is not recognised: it
// and every line after it are skipped.
//
// A line is a game when it has exactly the header's number of fields, its
// quotes balance (a quote in a field that does not start with one, a quoted
// field not followed by a comma or the line's end, or a "\r" within the line
// all spoil it), every count is decimal digits in range (score may have a
// minus sign), seconds, wpm and accuracy (and typing_wpm, which may also be
// empty, as in a history rewritten with it) are digits with an optional
// fraction, read to the nearest tenth (half away from zero) and then held to
// 0 and their maximum, and each missed key is "character:count" with a count
// of at least 1. Any other line is skipped and counted, never trusted. The
// text fields are taken as they are, even when they are not UTF-8.
//
// A last line without its "\n" is a game when it reads as one: a line torn
// by a crash is told by not reading. (A line cut within its last field
// still reads, with what is left of it: the typing speed's first digits, or
// in a history before it the seed's or the missed words' text up to the cut.)
//
// Never throws but for running out of memory; allocates no more than a
// small multiple of the input's size.
//
// Only the last maxGames games are kept (the counts of skipped lines are
// over the whole input), so a reader that shows a few games holds a few.
HistoryReading readHistory(std::string_view bytes,
                           std::size_t maxGames = static_cast<std::size_t>(-1));

// The header and the last maxGames lines that read as games: what a history
// grown past kHistoryMaxGames is rewritten to. The file's own header line and
// the lines as they were, so a column this version does not know is kept;
// each ends in "\n". A history whose header is not recognised gives
// kHistoryHeader alone.
std::string keepLastGames(std::string_view bytes, std::size_t maxGames);
