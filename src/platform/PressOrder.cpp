// Pairing each key's text with its press and handing releases on in press order.
#include "platform/PressOrder.h"

#include <utility>

namespace {

// Return and Backspace stay keys whatever text a system might send with them.
bool keepsItsKey(std::int32_t slot) {
  return slot == '\r' || slot == '\b';
}

}  // namespace

PressOrder::PressOrder() {
  pending_.reserve(kRoom);
}

PressOrder::PendingKey* PressOrder::heldKey(std::int32_t scancode) {
  for (PendingKey& key : pending_) {
    if (key.scancode == scancode && !key.released) return &key;
  }
  return nullptr;
}

PressOrder::PendingKey* PressOrder::pendingKey(std::uint64_t order) {
  for (PendingKey& key : pending_) {
    if (key.order == order) return &key;
  }
  return nullptr;
}

void PressOrder::add(std::int32_t scancode, bool mayType, bool released, KeyRelease release) {
  release.pressedAt = clockMs;
  pending_.push_back({nextOrder_++, scancode, mayType, released, false, std::move(release)});
}

void PressOrder::keyDown(std::int32_t scancode, bool repeat, bool mayType, bool ownsText,
                         DueReleases due) {
  textKey_ = ownsText ? scancode : -1;
  textKeyRepeating_ = repeat;
  lateTextOrder_ = 0;
  lateTextRelease_ = -1;
  PendingKey* held = heldKey(scancode);
  if (repeat && held != nullptr) return;
  keylessTextTyped_ = false;
  if (held != nullptr) {
    // A press whose release was lost: it starts afresh, at the back.
    pending_.erase(pending_.begin() + (held - pending_.data()));
  }
  add(scancode, mayType, false, {});
  handOutReady(due);
}

void PressOrder::text(const std::string& text, DueReleases due) {
  if (textKey_ >= 0) {
    if (textKeyRepeating_) return;
    if (PendingKey* key = heldKey(textKey_)) {
      // SDL splits a long text into several events: they add up.
      key->release.text += text;
      // A key outside the slot table (a German #) types by its text.
      key->mayType = true;
      return;
    }
  }
  // The latest key is up already: an input method answered late. That key
  // gets the text while it waits or is in this frame's releases, if it has
  // none; one handed out in an earlier frame has typed. Any other text came
  // with no key.
  KeyRelease* late = nullptr;
  if (lateTextOrder_ != 0) {
    if (PendingKey* key = pendingKey(lateTextOrder_)) late = &key->release;
  } else if (lateTextRelease_ >= 0 &&
             static_cast<std::size_t>(lateTextRelease_) < due.releases.size()) {
    late = &due.releases[static_cast<std::size_t>(lateTextRelease_)];
  }
  lateTextOrder_ = 0;
  lateTextRelease_ = -1;
  if (late != nullptr && late->text.empty() && !keepsItsKey(late->slot)) {
    late->text = text;
    return;
  }
  add(-1, true, true, {-1, text});
  keylessTextTyped_ = true;
  handOutReady(due);
}

void PressOrder::keyUp(std::int32_t scancode, std::int32_t slot, DueReleases due) {
  PendingKey* key = heldKey(scancode);
  if (key == nullptr) {
    // No press was seen: the key was down before the window had the
    // keyboard, or its press went to an input method whose text has typed.
    const bool madeTheText = keylessTextTyped_ && !keepsItsKey(slot);
    keylessTextTyped_ = false;
    if (madeTheText || slot < 0) return;
    add(scancode, true, true, {slot, std::string()});
    handOutReady(due);
    return;
  }
  key->released = true;
  key->release.slot = slot;
  key->wasTextKey = scancode == textKey_;
  if (key->wasTextKey) {
    textKey_ = -1;
    lateTextOrder_ = key->order;
    lateTextRelease_ = -1;
  }
  handOutReady(due);
}

void PressOrder::forgetHeldKeys(DueReleases due) {
  for (std::size_t at = 0; at < pending_.size();) {
    if (pending_[at].released) {
      ++at;
    } else {
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
  textKey_ = -1;
  handOutReady(due);
}

void PressOrder::endFrame() {
  lateTextRelease_ = -1;
}

void PressOrder::handOut(PendingKey& key, DueReleases due) {
  KeyRelease& release = key.release;
  // A key that typed nothing is listed only while an input method may still
  // send its text.
  if (release.slot < 0 && release.text.empty() && !key.wasTextKey) return;
  if (release.slot >= 0) due.slots.push_back(release.slot);
  due.releases.push_back(std::move(release));
  if (key.order == lateTextOrder_) {
    lateTextOrder_ = 0;
    lateTextRelease_ = static_cast<std::int32_t>(due.releases.size()) - 1;
  }
}

void PressOrder::handOutReady(DueReleases due) {
  for (std::size_t at = 0; at < pending_.size();) {
    PendingKey& key = pending_[at];
    if (key.released) {
      handOut(key, due);
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (key.mayType) {
      return;  // everything pressed after it waits for it
    } else {
      ++at;
    }
  }
}
