#pragma once
// The lessons' stage in words, for --progress: each layout's learned letters,
// its focus key and its next letter.
#include <iosfwd>
#include <string>

#include "data/LessonFile.h"

// One line a layout, each ending in "\n"; empty when no lesson was taken.
std::string lessonStageReport(const LessonStore& store, double secondsPerKey);

// The stage of lessons.txt in the folder the game runs in, on out; a torn or
// unreadable file is said on err, and none at all says nothing.
void reportLessonStage(std::ostream& out, std::ostream& err, double secondsPerKey);
