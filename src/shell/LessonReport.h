#pragma once
// The lessons' stage in words, for --progress: each layout's learned letters,
// its focus key and its next letter.
#include <string>

#include "data/LessonFile.h"

// One line a layout, each ending in "\n"; empty when no lesson was taken.
std::string lessonStageReport(const LessonStore& store, double secondsPerKey);
