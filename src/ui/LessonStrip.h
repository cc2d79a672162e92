#pragma once
// The foot of the progress page: P for Practise my misses, and the lessons'
// stage on the keyboard in use (the learned letters, the focus key, the next
// letter).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/TextureTable.h"

class LessonStrip {
 public:
  // picture: "images/lesson_progress_strip.tga", 0 when the folder lacks it.
  LessonStrip(const TextureTable& table, TextureId picture) : picture(picture), glyphs(table) {}

  // Over the progress page's foot, while the page is open.
  void draw();

  std::vector<std::string> learned;  // in teaching order
  std::string focus;
  std::string next;  // empty once every letter is learned
  TextureId picture = 0;
  TextureTable glyphs;  // the strip's own copy; lookups may add keys

 private:
  void drawTile(const std::string& letter, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height, const char* block);
};
