#pragma once
// lessons.txt in the player's folder: what each layout's lessons have taught
// and each learned key's latest presses. Bytes in, values out.
//
// UTF-8 text, one record a line, each ending in "\n":
//   vortle lessons 1                     the first line, exactly
//   stage LAYOUT LEARNED                 a layout's stage: how many of its letters are learned
//   key LAYOUT LETTER PRESS...           that layout's key: its latest presses, oldest first
//   end                                  the last line, exactly: a file without it is torn
// A PRESS is the milliseconds the key took to type followed by r (right) or
// w (wrong), or "-" in place of the milliseconds for a word's first key,
// which is never timed: "412r", "-r", "1003w".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A key keeps this many of its latest presses; older ones are forgotten.
constexpr std::size_t kLessonPressesKept = 20;
// Presses slower than this are kept as this: nobody waits longer within a word.
constexpr std::int32_t kLessonMaxMillis = 60000;
// A file larger than this is no lesson file: five layouts of forty keys fit many times over.
constexpr std::size_t kLessonFileMaxBytes = 256 * 1024;

struct LessonPress {
  std::int32_t millis = -1;  // time to type; -1 for a word's first key
  bool right = true;
};

struct LessonKeyPresses {
  std::string letter;               // one character, a capital
  std::vector<LessonPress> recent;  // oldest first, at most kLessonPressesKept
};

struct LessonLayoutStage {
  std::string layout;       // "us", "fr" ...
  std::size_t learned = 0;  // letters of the layout's order learned
  std::vector<LessonKeyPresses> keys;
};

struct LessonStore {
  std::vector<LessonLayoutStage> layouts;
  // The stage kept for a layout, or null when the store has none.
  LessonLayoutStage* find(const std::string& layout);
  const LessonLayoutStage* find(const std::string& layout) const;
};

// The whole file's bytes.
std::string lessonFileText(const LessonStore& store);

// The store a file holds, or nothing when it is torn or is no lesson file;
// then `problem` says what is wrong (for one line on standard error).
std::optional<LessonStore> readLessonFile(const std::string& text, std::string& problem);
