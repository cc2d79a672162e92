// lessons.txt: the lessons' stage of each layout and its keys' latest presses.
#include "data/LessonFile.h"

#include <sstream>

#include "base/Utf8.h"

namespace {

// Turns a LessonStore into the text of lessons.txt and back. lessonFileText writes the stages in
// store order, each followed by its own keys. readLessonFile goes through the lines and hands each
// record to readStage or readKey, which add to one shared store. A key line looks up its stage
// there, so a stage has to come before its keys. One bad record refuses the whole file, and
// problem then carries the reason.
const char* const kFirstLine = "vortle lessons 1";
const char* const kLastLine = "end";
constexpr std::size_t kMaxLearned = 64;
constexpr std::size_t kMaxLayoutCodeBytes = 8;

// Splits at runs of whitespace, so extra spaces between fields vanish. A blank line gives no
// fields, which readLessonFile refuses.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (in >> field) fields.push_back(field);
  return fields;
}

bool isLayoutCode(const std::string& code) {
  if (code.empty() || code.size() > kMaxLayoutCodeBytes) return false;
  for (char c : code) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// The cast matters where char is signed: the first byte of a multi-byte letter would be negative
// there and fail the comparison, which is meant to keep out spaces and control characters.
bool isOneLetter(const std::string& text) {
  return !text.empty() && isValidUtf8(text) && characterCount(text) == 1 &&
         static_cast<unsigned char>(text[0]) > ' ';
}

// Digits only, at most `limit`; false for anything else.
bool readCount(const std::string& text, std::size_t limit, std::size_t& value) {
  // Nine digits stay below 1,000,000,000, so value cannot overflow before it is compared with
  // limit.
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value <= limit;
}

// Takes the mark off the end, then reads the rest as "-" or a count: "412r" gives 412 and right. A
// time over kLessonMaxMillis is refused here, not lowered.
bool readPress(const std::string& text, LessonPress& press) {
  if (text.size() < 2) return false;
  const char mark = text.back();
  if (mark != 'r' && mark != 'w') return false;
  press.right = mark == 'r';
  const std::string time = text.substr(0, text.size() - 1);
  if (time == "-") {
    press.millis = -1;
    return true;
  }
  std::size_t millis = 0;
  if (!readCount(time, static_cast<std::size_t>(kLessonMaxMillis), millis)) return false;
  press.millis = static_cast<std::int32_t>(millis);
  return true;
}

// Any negative time becomes "-" and one over the maximum is lowered to it, so 75000 typed wrong
// gives "60000w", which readPress accepts.
std::string pressText(const LessonPress& press) {
  std::string text =
      press.millis < 0
          ? std::string("-")
          : std::to_string(press.millis > kLessonMaxMillis ? kLessonMaxMillis : press.millis);
  text += press.right ? 'r' : 'w';
  return text;
}

bool readStage(const std::vector<std::string>& fields, LessonStore& store, std::string& problem) {
  std::size_t learned = 0;
  if (fields.size() != 3 || !isLayoutCode(fields[1]) ||
      !readCount(fields[2], kMaxLearned, learned)) {
    problem = "a stage line is damaged";
    return false;
  }
  if (store.find(fields[1])) {
    problem = "layout " + fields[1] + " has two stages";
    return false;
  }
  store.layouts.push_back(LessonLayoutStage{fields[1], learned, {}});
  return true;
}

bool readKey(const std::vector<std::string>& fields, LessonStore& store, std::string& problem) {
  // The size test comes before any use of fields[1] or fields[2], and a null stage ends the next
  // condition before it subtracts 3 from the size, which would wrap around on a shorter line.
  LessonLayoutStage* stage = fields.size() >= 3 ? store.find(fields[1]) : nullptr;
  if (!stage || !isOneLetter(fields[2]) || fields.size() - 3 > kLessonPressesKept ||
      stage->keys.size() >= kMaxLearned) {
    problem = "a key line is damaged";
    return false;
  }
  // Letters must be unique within one layout only; another layout may have the same letter.
  for (const LessonKeyPresses& key : stage->keys) {
    if (key.letter == fields[2]) {
      problem = "key " + fields[2] + " is there twice";
      return false;
    }
  }
  LessonKeyPresses key;
  key.letter = fields[2];
  for (std::size_t at = 3; at < fields.size(); ++at) {
    LessonPress press;
    if (!readPress(fields[at], press)) {
      problem = "a press of key " + key.letter + " is damaged";
      return false;
    }
    key.recent.push_back(press);
  }
  stage->keys.push_back(std::move(key));
  return true;
}

}  // namespace

// The pointer leads into layouts, so adding a stage can leave it dangling; readKey uses its own
// only while it reads one line.
LessonLayoutStage* LessonStore::find(const std::string& layout) {
  for (LessonLayoutStage& stage : layouts) {
    if (stage.layout == layout) return &stage;
  }
  return nullptr;
}

const LessonLayoutStage* LessonStore::find(const std::string& layout) const {
  for (const LessonLayoutStage& stage : layouts) {
    if (stage.layout == layout) return &stage;
  }
  return nullptr;
}

std::string lessonFileText(const LessonStore& store) {
  std::string text = std::string(kFirstLine) + "\n";
  for (const LessonLayoutStage& stage : store.layouts) {
    text += "stage " + stage.layout + " " + std::to_string(stage.learned) + "\n";
    for (const LessonKeyPresses& key : stage.keys) {
      text += "key " + stage.layout + " " + key.letter;
      // Only the latest presses are kept, so a key that piled up more writes its newest.
      const std::size_t skip =
          key.recent.size() > kLessonPressesKept ? key.recent.size() - kLessonPressesKept : 0;
      // With 23 presses skip is 3, so those at 3 to 22 are written: 20, the most readKey takes on
      // a line.
      for (std::size_t at = skip; at < key.recent.size(); ++at) {
        text += " " + pressText(key.recent[at]);
      }
      text += "\n";
    }
  }
  text += std::string(kLastLine) + "\n";
  return text;
}

std::optional<LessonStore> readLessonFile(const std::string& text, std::string& problem) {
  if (text.size() > kLessonFileMaxBytes) {
    problem = "it is too large to be a lesson file";
    return std::nullopt;
  }
  LessonStore store;
  std::size_t start = 0;
  bool first = true;
  bool ended = false;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) break;  // a last line with no line feed was cut short
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A complete line after the last one refuses the file, even when it is empty.
    if (ended) {
      problem = "something follows its last line";
      return std::nullopt;
    }
    if (first) {
      if (line != kFirstLine) {
        problem = "it is no lesson file";
        return std::nullopt;
      }
      first = false;
      continue;
    }
    if (line == kLastLine) {
      ended = true;
      continue;
    }
    const std::vector<std::string> fields = fieldsOf(line);
    // When a record's reader fails, the other name cannot match, so the reason it left in problem
    // stands.
    const bool read =
        !fields.empty() && ((fields[0] == "stage" && readStage(fields, store, problem)) ||
                            (fields[0] == "key" && readKey(fields, store, problem)));
    if (!read) {
      if (problem.empty()) problem = "a line is damaged";
      return std::nullopt;
    }
  }
  if (!ended) {
    // first is still true only when no line ended in a line feed.
    problem = first ? "it is empty" : "it was cut short";
    return std::nullopt;
  }
  problem.clear();
  return store;
}
