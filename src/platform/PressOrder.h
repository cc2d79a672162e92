#pragma once
// Key releases handed to typing in the order their keys went down.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One key that came up and is due to type.
struct KeyRelease {
  // The slot it counts under in keyCount, by its key code and Shift as
  // always; -1 for a key outside that table, or text that came with no key.
  std::int32_t slot = -1;
  // What the player's keyboard layout typed with it, in UTF-8, as the system
  // gave it when the key went down (Shift, AltGr and dead keys applied).
  // Empty when the key typed no text: Return, Backspace, a dead key, a key
  // already down when the window got the keyboard.
  std::string text;
  // The game's clock (ms) in the poll that saw its key go down: what a typing
  // speed is timed by. For text with no key, or a release whose press was
  // not seen, the poll it came in.
  std::uint32_t pressedAt = 0;
};

// Where releases go as they become due, in their turn: each release, and the
// slot of each that counts, in the same order.
struct DueReleases {
  std::vector<KeyRelease>& releases;
  std::vector<std::int32_t>& slots;
};

// Fast typists press the next key before the last is up, and now and then
// let the second go first: typing must follow the presses, not the releases,
// or TOE comes out OTE. A key still types when it comes up, so a key let go
// early waits for every earlier key that may type and is still down. Keys
// that never type (Shift, Ctrl, AltGr, arrows, Escape, function keys) hold
// nothing back. Text that arrives with no key (an on-screen keyboard, a
// remote desktop, an input method committing on its own) types at once, in
// its turn.
class PressOrder {
 public:
  PressOrder();

  // A key went down. mayType: its key code types (has a slot), so it holds
  // back the keys pressed after it until it comes up. ownsText: text that
  // follows is its own; false for a modifier, which never types, so text
  // that comes while it is the latest key down has no key.
  void keyDown(std::int32_t scancode, bool repeat, bool mayType, bool ownsText, DueReleases due);
  // Text from the system: the latest key's, or text with no key.
  void text(const std::string& text, DueReleases due);
  // A key came up; slot as keyCount counts it, -1 for none.
  void keyUp(std::int32_t scancode, std::int32_t slot, DueReleases due);
  // The window lost the keyboard: keys down now will never be seen coming
  // up, and must not hold typing back for ever. They type nothing.
  void forgetHeldKeys(DueReleases due);
  // The frame's releases were taken and cleared: text arriving late for one
  // of them can no longer join it.
  void endFrame();

  static constexpr std::size_t kRoom = 64;  // reserved so a frame does not allocate

  // The game's clock (ms) for the presses and text taken now.
  std::uint32_t clockMs = 0;

 private:
  struct PendingKey {
    std::uint64_t order;    // press number, to find it again after erasures
    std::int32_t scancode;  // -1 for text with no key
    bool mayType;           // holds back later keys while it is down
    bool released;          // came up; types in its turn
    bool wasTextKey;        // the latest key down when it came up
    KeyRelease release;     // what it types
  };

  PendingKey* heldKey(std::int32_t scancode);
  PendingKey* pendingKey(std::uint64_t order);
  void add(std::int32_t scancode, bool mayType, bool released, KeyRelease release);
  void handOut(PendingKey& key, DueReleases due);
  void handOutReady(DueReleases due);

  // Keys down or let go but waiting for an earlier one, in press order.
  std::vector<PendingKey> pending_;
  std::uint64_t nextOrder_ = 1;
  // The key the next text belongs to: the one that went down last, until it
  // comes up. -1 when text has no key.
  std::int32_t textKey_ = -1;
  // That key went down by auto-repeat: its text repeats text already taken.
  bool textKeyRepeating_ = false;
  // The latest key down that came up this frame, for text an input method
  // hands over only after the key is up: its press number while it waits,
  // its place in the releases once handed out; 0 and -1 for none.
  std::uint64_t lateTextOrder_ = 0;
  std::int32_t lateTextRelease_ = -1;
  // Text with no key has just typed. The next release, when no press of it
  // was seen and no key went down since, is the key that made it (an input
  // method kept the press to itself): it has typed already.
  bool keylessTextTyped_ = false;
};
