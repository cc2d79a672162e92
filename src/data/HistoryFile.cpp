// history.csv: the line a game writes, and reading a whole history back.
#include "data/HistoryFile.h"

#include <array>
#include <cmath>
#include <limits>

// Turns a game's summary into a CSV line and the bytes of a whole history back into summaries.
// Both directions start with readHeader, whose Layout says where the header put the known columns,
// so headers with older, reordered or extra columns go through the same code. Writing runs from
// historyLineFor through appendColumn to the text formatters; reading runs from LineCursor through
// readGame and FieldCursor to the value readers. The two halves mirror each other, so a change to
// quoting, guarding or a number's range on one side needs its match on the other.
const char* const kHistoryHeader =
    "ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,"
    "word_list,missed_keys,missed_words,seed,typing_wpm";
const char* const kHistoryHeaderBeforeTypingSpeed =
    "ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,"
    "word_list,missed_keys,missed_words,seed";
const char* const kHistoryHeaderBeforeSeed =
    "ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,category,"
    "word_list,missed_keys,missed_words";

// Decimals are compared exactly, while the file holds tenths: a game with 12.34 seconds is written
// as 12.3 and reads back unequal to the original.
bool operator==(const GameSummary& a, const GameSummary& b) {
  return a.ended == b.ended && a.seconds == b.seconds && a.score == b.score &&
         a.wordsTyped == b.wordsTyped && a.wordsLanded == b.wordsLanded &&
         a.characters == b.characters && a.wpm == b.wpm && a.accuracy == b.accuracy &&
         a.pace == b.pace && a.category == b.category && a.wordList == b.wordList &&
         a.missedKeys == b.missedKeys && a.missedWords == b.missedWords && a.seed == b.seed &&
         a.typingWpm == b.typingWpm;
}

bool operator!=(const GameSummary& a, const GameSummary& b) {
  return !(a == b);
}

namespace {

// The columns, in kHistoryHeader's order.
enum Column : std::size_t {
  // These values index kColumnNames and the arrays sized by kColumnCount, so a new column needs
  // the same position in both lists. Columns before kFirstOptionalColumn are required in a header,
  // so one inserted there would make existing histories unrecognised.
  kEnded,
  kSeconds,
  kScore,
  kWordsTyped,
  kWordsLanded,
  kCharacters,
  kWpm,
  kAccuracy,
  kPace,
  kCategory,
  kWordList,
  kMissedKeys,
  kMissedWords,
  kSeed,
  kTypingWpm,
  kColumnCount
};
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "ended",      "seconds",     "score",        "words_typed", "words_landed",
    "characters", "wpm",         "accuracy",     "pace",        "category",
    "word_list",  "missed_keys", "missed_words", "seed",        "typing_wpm"};
// A history written before the seed column reads as games with no seed, one
// before the typing speed's as games without one (0, as an empty field).
constexpr std::size_t kFirstOptionalColumn = kSeed;
// The largest size_t, which no real field index reaches, so comparing it with an index in readGame
// cannot match by accident.
constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

constexpr std::string_view kSpaceName = "Space";
// A text field starting with one of these is written after kFormulaGuard.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";
constexpr char kFormulaGuard = '\'';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The decimals' largest values, in tenths.
constexpr std::int64_t kMaxSecondsTenths = static_cast<std::int64_t>(kHistoryMaxSeconds * 10);
constexpr std::int64_t kMaxWpmTenths = static_cast<std::int64_t>(kHistoryMaxWpm * 10);
constexpr std::int64_t kMaxAccuracyTenths = static_cast<std::int64_t>(kHistoryMaxAccuracy * 10);

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// ---- Writing ----

std::string withoutLineBreaks(std::string text) {
  // LineCursor splits at line feeds even inside quotes, so a break left in a field would cut the
  // game's line in two, and readGame refuses a line with a carriage return inside it.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// FieldCursor keeps blanks at either end with or without quotes; the quotes show other CSV readers
// that the blanks belong to the field.
bool needsQuotes(const std::string& text) {
  return text.find_first_of(",\"") != std::string::npos ||
         (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

// What a spreadsheet takes for the start of a formula. Quotes before one
// count, so that a field that starts with the guard itself reads back whole.
bool startsLikeAFormula(std::string_view text) {
  // Skipping the leading guards makes '=1 count as a formula start too. It is written as ''=1, and
  // unguard takes one quote off again. A text of nothing but guards finds no character and is left
  // alone.
  const std::size_t first = text.find_first_not_of(kFormulaGuard);
  return first != std::string_view::npos && first < text.size() &&
         kFormulaStarts.find(text[first]) != std::string_view::npos;
}

// Appends text as one field, quoted where it needs it; line breaks become
// spaces, and a field a spreadsheet would run as a formula is guarded.
void appendField(std::string& line, const std::string& field) {
  // Line breaks go first so that the guard and the quotes are judged on the text as it will be
  // written: a line feed before =1 becomes a blank, which calls for quotes but no guard.
  std::string text = withoutLineBreaks(field);
  if (startsLikeAFormula(text)) text.insert(0, 1, kFormulaGuard);
  if (!needsQuotes(text)) {
    line += text;
    return;
  }
  line += '"';
  // A quote inside the field is doubled, so a"b is written as "a""b", which FieldCursor folds
  // back.
  for (char c : text) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

// Decimal digits, made by hand: no locale has a say.
std::string integerText(std::int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does not
  // fit the signed type.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // Filled from the end backwards. The longest value takes 19 digits and a sign, so 24 characters
  // are enough.
  char digits[24];
  std::size_t at = sizeof digits;
  // The test comes after the first digit so that zero gives "0" rather than an empty text.
  do {
    digits[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits[--at] = '-';
  return std::string(digits + at, sizeof digits - at);
}

// The value in tenths, rounded half away from zero, held to 0..maxTenths
// (not a number gives 0).
std::int64_t tenthsOf(double value, std::int64_t maxTenths) {
  // Written as a negated comparison because any comparison with not a number is false, which sends
  // it here with zero and the negatives.
  if (!(value > 0.0)) return 0;
  // Checked before rounding, so infinity and values too large for llround's result do not reach
  // it.
  if (value >= static_cast<double>(maxTenths) / 10.0) return maxTenths;
  // 12.25 becomes 122.5 and rounds to 123, which tenthsText writes as 12.3.
  const std::int64_t tenths = std::llround(value * 10.0);
  return tenths < maxTenths ? tenths : maxTenths;
}

std::string tenthsText(double value, std::int64_t maxTenths) {
  const std::int64_t tenths = tenthsOf(value, maxTenths);
  return integerText(tenths / 10) + "." + static_cast<char>('0' + tenths % 10);
}

std::string countText(std::int64_t count) {
  // readGame refuses a line with a negative count, so one is written as 0. The score is read with
  // a negative minimum and needs no such floor.
  return integerText(count < 0 ? 0 : count);
}

// One UTF-8 sequence (a lead byte and as many continuation bytes as it
// announces) or one byte of any value: every character the game's text
// (base/Utf8) walks by is one of these.
bool isOneCharacter(std::string_view text) {
  if (text.size() == 1) return true;
  if (text.empty() || text.size() > 4) return false;
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  // Looser than characterLength: overlong forms and surrogates pass, since just the announced
  // length and the continuation bytes are checked. A lead byte outside these ranges gives 0, which
  // cannot equal the size of at least 2 held here.
  const std::size_t length = lead >= 0xF0 && lead <= 0xF7   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC0 && lead <= 0xDF ? 2
                                                            : 0;
  if (length != text.size()) return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

std::string missedKeysText(const std::vector<std::pair<std::string, std::int32_t>>& keys) {
  std::string text;
  for (const auto& [character, count] : keys) {
    const std::string key = withoutLineBreaks(character);
    // readMissedKeys fails on such an entry and the whole game would be lost with it, so the entry
    // is left out instead.
    if (count < 1 || !isOneCharacter(key)) continue;
    if (!text.empty()) text += ' ';
    // A blank separates the pairs, so the blank key goes by name: a missed 3 times and the blank
    // twice give "a:3 Space:2".
    text += key == " " ? std::string(kSpaceName) : key;
    text += ':';
    text += integerText(count);
  }
  return text;
}

std::string missedWordsText(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += '|';
    text += words[i];
  }
  return text;
}

// One column's field of the game's line.
void appendColumn(std::string& line, const GameSummary& game, std::size_t column) {
  // Text columns go through appendField for guarding and quoting. Numbers are appended bare, since
  // digits, a point and a minus sign need no quotes; a negative score must stay unguarded because
  // readGame does not unguard that column.
  switch (column) {
    case kEnded:
      return appendField(line, game.ended);
    case kSeconds:
      line += tenthsText(game.seconds, kMaxSecondsTenths);
      return;
    case kScore:
      line += integerText(game.score);
      return;
    case kWordsTyped:
      line += countText(game.wordsTyped);
      return;
    case kWordsLanded:
      line += countText(game.wordsLanded);
      return;
    case kCharacters:
      line += countText(game.characters);
      return;
    case kWpm:
      line += tenthsText(game.wpm, kMaxWpmTenths);
      return;
    case kAccuracy:
      line += tenthsText(game.accuracy, kMaxAccuracyTenths);
      return;
    case kPace:
      return appendField(line, game.pace);
    case kCategory:
      return appendField(line, game.category);
    case kWordList:
      return appendField(line, game.wordList);
    case kMissedKeys:
      return appendField(line, missedKeysText(game.missedKeys));
    case kMissedWords:
      return appendField(line, missedWordsText(game.missedWords));
    case kSeed:
      return appendField(line, game.seed);
    case kTypingWpm:
      line += tenthsText(game.typingWpm, kMaxWpmTenths);
      return;
  }
}

// ---- Reading ----

// The fields of one line, one at a time, as RFC 4180 reads them.
class FieldCursor {
 public:
  enum class Step { field, end, malformed };

  explicit FieldCursor(std::string_view line) : line(line) {}

  Step next(std::string& field) {
    // The flag tells a finished line from an empty last field: "a," gives "a", then an empty
    // field, then end. An empty line gives one empty field.
    if (done) return Step::end;
    field.clear();
    if (at < line.size() && line[at] == '"') {
      ++at;
      for (;;) {
        if (at >= line.size()) return Step::malformed;  // the closing quote is missing
        const char c = line[at++];
        if (c == '"') {
          // Two quotes in a row stand for one quote in the text; a single one closes the field.
          if (at < line.size() && line[at] == '"') {
            field += '"';
            ++at;
          } else {
            break;
          }
        } else {
          field += c;
        }
      }
      // After the closing quote a comma or the line's end must follow, so "ab"c is malformed.
      if (at < line.size() && line[at] != ',') return Step::malformed;
    } else {
      std::size_t end = line.find(',', at);
      if (end == std::string_view::npos) end = line.size();
      const std::string_view text = line.substr(at, end - at);
      // A quote inside an unquoted field makes the line malformed; appendField puts quotes around
      // a text that holds one.
      if (text.find('"') != std::string_view::npos) return Step::malformed;
      field.assign(text);
      at = end;
    }
    if (at >= line.size()) {
      done = true;
    } else {
      ++at;  // the comma
    }
    return Step::field;
  }

 private:
  std::string_view line;
  std::size_t at = 0;
  bool done = false;
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal digits, with a minus sign when min is negative, within min..max.
bool readInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
  // A minus sign counts as a sign when min allows negatives; otherwise it fails as a non-digit, so
  // even -0 is refused for a count.
  const bool negative = min < 0 && !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return false;
  // Counted as a magnitude against the bound on its own side.
  const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(min)
                                       : static_cast<std::uint64_t>(max < 0 ? 0 : max);
  std::uint64_t magnitude = 0;
  for (char c : text) {
    if (!isDigit(c)) return false;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // The first test keeps the multiplication from wrapping around. With a limit of 2147483647,
    // the digits 214748364 followed by 8 pass it but give 2147483648, which the second test
    // refuses.
    if (magnitude > limit / 10 || magnitude * 10 + digit > limit) return false;
    magnitude = magnitude * 10 + digit;
  }
  value =
      negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  // A negative number was already held to min by limit; a positive one can still be too small,
  // such as a count of 0 where min is 1.
  return negative || value >= min;
}

// The caller's bounds must fit Integer, as the cast does not check them. The inner call passes an
// int64_t, for which the overload above is preferred, so this does not call itself. On failure
// value is left untouched.
template <typename Integer>
bool readInteger(std::string_view text, std::int64_t min, std::int64_t max, Integer& value) {
  std::int64_t wide = 0;
  if (!readInteger(text, min, max, wide)) return false;
  value = static_cast<Integer>(wide);
  return true;
}

// Digits with an optional fraction ("12", "12.3", "12.25"), to the nearest
// tenth half away from zero, from the text's digits themselves; no more
// than maxTenths.
bool readTenths(std::string_view text, std::int64_t maxTenths, double& value) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction;
  if (point != std::string_view::npos) {
    fraction = text.substr(point + 1);
    // A point must have digits after it, and readInteger refuses an empty whole part, so both
    // "12." and ".5" fail.
    if (fraction.empty()) return false;
    for (char c : fraction) {
      if (!isDigit(c)) return false;
    }
  }
  std::int64_t units = 0;
  if (!readInteger(whole, 0, maxTenths / 10, units)) return false;
  std::int64_t tenths = units * 10;
  if (!fraction.empty()) tenths += fraction[0] - '0';
  // The second digit alone decides the rounding: 12.25 gives 120 + 2 + 1 = 123 tenths, 12.249
  // stays at 122, and 12.96 carries over to 130.
  if (fraction.size() > 1 && fraction[1] >= '5') tenths += 1;
  // Checked again because the fraction is added after the whole part passed its bound: with the
  // whole part at its maximum, a fraction can push the sum past maxTenths.
  if (tenths > maxTenths) return false;
  value = static_cast<double>(tenths) / 10.0;
  return true;
}

bool readMissedKeys(std::string_view text,
                    std::vector<std::pair<std::string, std::int32_t>>& keys) {
  keys.clear();
  if (text.empty()) return true;
  for (;;) {
    const std::size_t space = text.find(' ');
    const std::string_view pair = text.substr(0, space);
    // The last colon is the separator, because the key may be a colon itself: "::4" is the key ":"
    // missed 4 times.
    const std::size_t colon = pair.rfind(':');
    if (colon == std::string_view::npos) return false;
    std::string_view key = pair.substr(0, colon);
    if (key == kSpaceName) {
      key = " ";
    } else if (!isOneCharacter(key)) {
      return false;
    }
    std::int32_t count = 0;
    if (!readInteger(pair.substr(colon + 1), 1, kInt32Max, count)) return false;
    keys.emplace_back(key, count);
    if (space == std::string_view::npos) return true;
    // A blank at the end of the text leaves an empty pair for the next turn, which has no colon
    // and fails the field.
    text.remove_prefix(space + 1);
  }
}

void readMissedWords(std::string_view text, std::vector<std::string>& words) {
  words.clear();
  // Without this an empty field would read as one empty word instead of no words.
  if (text.empty()) return;
  for (;;) {
    const std::size_t bar = text.find('|');
    words.emplace_back(text.substr(0, bar));
    if (bar == std::string_view::npos) return;
    text.remove_prefix(bar + 1);
  }
}

// Where the header put each column.
struct Layout {
  // A default Layout means the header was refused. Its fieldOf then holds zeros, not kNoField, so
  // recognised must be checked before the positions are used.
  bool recognised = false;
  // Counts the header's fields, unknown ones included, because a game's line must have exactly as
  // many.
  std::size_t fieldCount = 0;
  std::array<std::size_t, kColumnCount> fieldOf{};  // kNoField for an optional column left out
};

Layout readHeader(std::string_view line) {
  Layout layout;
  layout.fieldOf.fill(kNoField);
  std::array<bool, kColumnCount> found{};
  FieldCursor cursor(line);
  std::string name;
  for (;;) {
    const FieldCursor::Step step = cursor.next(name);
    if (step == FieldCursor::Step::malformed) return Layout();
    if (step == FieldCursor::Step::end) break;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      if (name != kColumnNames[column]) continue;
      if (found[column]) return Layout();  // which of the two would be meant?
      found[column] = true;
      layout.fieldOf[column] = layout.fieldCount;
    }
    // An unknown name takes up a place too, so the columns after it keep their true positions.
    ++layout.fieldCount;
  }
  // Columns from kFirstOptionalColumn on may be missing and keep kNoField; a missing earlier one
  // refuses the header.
  for (std::size_t column = 0; column < kFirstOptionalColumn; ++column) {
    if (!found[column]) return Layout();
  }
  layout.recognised = true;
  return layout;
}

// The field as it was before its writer guarded it against a spreadsheet.
void unguard(std::string& field) {
  // Takes off one quote, and just where appendField would have put it: '=1 becomes =1, while 'tis
  // keeps its quote because no formula start follows.
  if (!field.empty() && field.front() == kFormulaGuard && startsLikeAFormula(field))
    field.erase(0, 1);
}

bool readGame(std::string_view line, const Layout& layout, GameSummary& game) {
  // LineCursor has already taken off the carriage return of a CR LF line end, and the writer turns
  // those in text fields into blanks, so one found here is not from a line this code wrote.
  if (line.find('\r') != std::string_view::npos) return false;
  // Indexed by column, not by place in the line; an optional column the header lacks stays an
  // empty string.
  std::array<std::string, kColumnCount> values;
  FieldCursor cursor(line);
  std::string field;
  std::size_t index = 0;
  for (;;) {
    const FieldCursor::Step step = cursor.next(field);
    if (step == FieldCursor::Step::malformed) return false;
    if (step == FieldCursor::Step::end) break;
    if (index >= layout.fieldCount) return false;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
      // A field under an unknown column matches none of these and is dropped.
      if (layout.fieldOf[column] == index) values[column] = field;
    }
    ++index;
  }
  // The loop refuses a line with too many fields, and this one with too few, such as a line cut
  // off partway.
  if (index != layout.fieldCount) return false;

  // This must come before the values are parsed. A missed = key is written as '=:3, and with the
  // guard still on, readMissedKeys would find a key of two characters and refuse the line.
  for (std::size_t column :
       {kEnded, kPace, kCategory, kWordList, kMissedKeys, kMissedWords, kSeed}) {
    unguard(values[column]);
  }
  // readHistory passes the same object for line after line and moves from it, so it is reset here
  // to keep the last game's values out of this one.
  game = GameSummary();
  game.ended = values[kEnded];
  game.pace = values[kPace];
  game.category = values[kCategory];
  game.wordList = values[kWordList];
  game.seed = values[kSeed];
  readMissedWords(values[kMissedWords], game.missedWords);
  // The chain stops at the first field that fails, leaving game partly filled, so it may be used
  // only when this returns true. An empty typing speed, as in a history without that column, keeps
  // the default.
  return readTenths(values[kSeconds], kMaxSecondsTenths, game.seconds) &&
         readInteger(values[kScore], kInt32Min, kInt32Max, game.score) &&
         readInteger(values[kWordsTyped], 0, kInt32Max, game.wordsTyped) &&
         readInteger(values[kWordsLanded], 0, kInt32Max, game.wordsLanded) &&
         readInteger(values[kCharacters], 0, kInt64Max, game.characters) &&
         readTenths(values[kWpm], kMaxWpmTenths, game.wpm) &&
         readTenths(values[kAccuracy], kMaxAccuracyTenths, game.accuracy) &&
         (values[kTypingWpm].empty() ||
          readTenths(values[kTypingWpm], kMaxWpmTenths, game.typingWpm)) &&
         readMissedKeys(values[kMissedKeys], game.missedKeys);
}

// The physical lines of a history, each without its "\n" and a "\r" before it.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : bytes(bytes) {}

  bool next(std::string_view& line) {
    // A line feed at the end of the bytes starts no further line: "a\nb\n" gives a and b. The
    // views handed out point into bytes, which must outlive them.
    if (at >= bytes.size()) return false;
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    return true;
  }

 private:
  std::string_view bytes;
  std::size_t at = 0;
};

// Finds the header, the first line that is not empty; false when there is none.
bool nextHeader(LineCursor& lines, std::string_view& header) {
  while (lines.next(header)) {
    if (header.empty()) continue;
    // readHeader compares names exactly, so a byte order mark left in place would hide the first
    // column.
    if (header.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      header.remove_prefix(kByteOrderMark.size());
    }
    return true;
  }
  return false;
}

// Adds game, dropping the oldest in batches once more than maxGames are
// held, so that holding the last few of a long history stays linear.
void keepGame(std::vector<GameSummary>& games, GameSummary game, std::size_t maxGames) {
  if (maxGames == 0) return;
  games.push_back(std::move(game));
  // Halving the size avoids doubling maxGames, which could overflow when a caller passes a huge
  // limit. With maxGames 3, the sixth game triggers the cut back to 3, so an erase moves 3 games
  // after at least 3 additions.
  if (games.size() / 2 < maxGames) return;
  games.erase(games.begin(), games.end() - static_cast<std::ptrdiff_t>(maxGames));
}

// The final trim: keepGame may leave up to twice maxGames less one, such as 5 for a limit of 3.
void keepLastOnly(std::vector<GameSummary>& games, std::size_t maxGames) {
  if (games.size() > maxGames) {
    games.erase(games.begin(), games.end() - static_cast<std::ptrdiff_t>(maxGames));
  }
}

}  // namespace

std::string historyLine(const GameSummary& game) {
  return historyLineFor(game, kHistoryHeader).line;
}

std::string historyLineBeforeTypingSpeed(const GameSummary& game) {
  return historyLineFor(game, kHistoryHeaderBeforeTypingSpeed).line;
}

std::string historyLineBeforeSeed(const GameSummary& game) {
  return historyLineFor(game, kHistoryHeaderBeforeSeed).line;
}

HistoryLayoutLine historyLineFor(const GameSummary& game, std::string_view header) {
  HistoryLayoutLine result;
  if (header.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    header.remove_prefix(kByteOrderMark.size());
  }
  // A header cut from a CR LF file may still end in a carriage return, which would spoil its last
  // column's name.
  if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
  const Layout layout = readHeader(header);
  // The result then has recognised unset and nothing written to its lines, so a caller must check
  // the flag before using them.
  if (!layout.recognised) return result;
  result.recognised = true;
  // Turns the layout around, from column to field into field to column, because the line is
  // written in the header's order. Fields left at kNoField are columns unknown here.
  std::vector<std::size_t> columnAt(layout.fieldCount, kNoField);
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (layout.fieldOf[column] != kNoField) columnAt[layout.fieldOf[column]] = column;
  }
  // Collects the columns the header lacks, names and values in the same order so that they line
  // up. For kHistoryHeaderBeforeSeed, addedColumns becomes ",seed,typing_wpm".
  std::string added;
  for (std::size_t column = 0; column < kColumnCount; ++column) {
    if (layout.fieldOf[column] != kNoField) continue;
    result.addedColumns += ',';
    result.addedColumns += kColumnNames[column];
    added += ',';
    appendColumn(added, game, column);
  }
  for (std::size_t field = 0; field < columnAt.size(); ++field) {
    if (field > 0) result.line += ',';
    // A column this version does not know stays empty in this game's line.
    if (columnAt[field] != kNoField) appendColumn(result.line, game, columnAt[field]);
  }
  // Built before line gets its own line feed. line fits the header as it stands; lineWithAdded
  // fits the header once addedColumns is appended to it.
  result.lineWithAdded = result.line + added + '\n';
  result.line += '\n';
  return result;
}

HistoryReading readHistory(std::string_view bytes, std::size_t maxGames) {
  HistoryReading reading;
  LineCursor lines(bytes);
  std::string_view line;
  // An empty or blank history is not an error: no games, nothing skipped and notAHistory not
  // raised.
  if (!nextHeader(lines, line)) return reading;
  const Layout layout = readHeader(line);
  if (!layout.recognised) {
    // The header counts as a skipped line here, and so does each line after it that is not empty,
    // since the loop still runs.
    reading.skipped += 1;
    reading.notAHistory = true;
  }
  GameSummary game;
  while (lines.next(line)) {
    if (line.empty()) continue;
    if (layout.recognised && readGame(line, layout, game)) {
      keepGame(reading.games, std::move(game), maxGames);
    } else {
      reading.skipped += 1;
    }
  }
  // Must follow the loop, because keepGame lets the list grow past maxGames between its cuts.
  keepLastOnly(reading.games, maxGames);
  return reading;
}

std::string keepLastGames(std::string_view bytes, std::size_t maxGames) {
  LineCursor lines(bytes);
  std::string_view header;
  if (!nextHeader(lines, header)) return std::string(kHistoryHeader) + "\n";
  const Layout layout = readHeader(header);
  // With no usable header the lines cannot be read as games, so none is carried over and the
  // result is the current header alone.
  if (!layout.recognised) return std::string(kHistoryHeader) + "\n";

  // Holds views of the original lines, so the games kept are copied as they were written, unknown
  // columns included. Parsing serves just to drop the lines readHistory would skip.
  std::vector<std::string_view> games;
  GameSummary game;
  std::string_view line;
  while (lines.next(line)) {
    if (!line.empty() && readGame(line, layout, game)) games.push_back(line);
  }
  // The comparison guards the unsigned subtraction, which would wrap around with fewer games than
  // maxGames. With 10 games and a limit of 4, copying starts at index 6.
  const std::size_t first = games.size() > maxGames ? games.size() - maxGames : 0;
  // The file's own header is kept, not the current one, because the copied lines follow its column
  // order; a byte order mark before it is gone by now.
  std::string kept(header);
  kept += '\n';
  for (std::size_t i = first; i < games.size(); ++i) {
    kept += games[i];
    kept += '\n';
  }
  return kept;
}
