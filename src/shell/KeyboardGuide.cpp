// The next key to light, worked out from the typed text and the falling words.
#include "shell/KeyboardGuide.h"

#include "base/Utf8.h"

namespace {

bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

}  // namespace

NextToType nextToType(const std::string& typed, const std::vector<TextBlock>& words) {
  bool anyWord = false;
  for (const TextBlock& block : words) {
    if (block.isDead) continue;
    anyWord = true;
    if (block.word.size() > typed.size() && startsWith(block.word, typed)) {
      return NextToType{characterAt(block.word, typed.size()), false};
    }
  }
  // Typed text that starts no word is a wrong letter, unless no word has
  // fallen yet to tell.
  return NextToType{std::string(), !typed.empty() && anyWord};
}

void KeyboardGuide::update(const std::string& typed, const std::vector<TextBlock>& words,
                           const InputSnapshot& input) {
  if (typed != typedBefore_) deadKeyDown_ = false;
  typedBefore_ = typed;
  lit = LitKeys{};
  const NextToType next = nextToType(typed, words);
  if (next.wrong) {
    lit.backspace = true;
    return;
  }
  if (next.character.empty()) return;
  const KeyboardLayout& table = keyboardLayout(layout);
  const std::optional<KeyStroke> stroke = strokeFor(table, next.character);
  if (!stroke) return;
  if (stroke->dead && !deadKeyDown_) {
    const KeyCap& dead = table.keys[static_cast<std::size_t>(stroke->dead->key)];
    deadKeyDown_ = input.wentDown(scancodeAt(dead.row, dead.column));
  }
  lit.press = stroke->dead && !deadKeyDown_ ? *stroke->dead : stroke->key;
}
