#include <gtest/gtest.h>

#include <string>

#include "platform/ReservedTextures.h"

// Every fill runs exactly once, at the first ask for its name or at fillAll,
// and only the names that wait are touched.
TEST(ReservedTextures, EachFillRunsOnceWhenFirstAskedOrWhenAllAre) {
  ReservedTextures reserved;
  std::string ran;
  reserved.reserve(7, [&](TextureId) { ran += "7"; });
  reserved.reserve(3, [&](TextureId) { ran += "3"; });
  reserved.reserve(5, [&](TextureId) { ran += "5"; });
  EXPECT_EQ(reserved.waiting(), 3u);

  for (const TextureId other : {0u, 4u, 8u, 1000000u}) reserved.fillIfWaiting(other);
  EXPECT_EQ(ran, "") << "names that never waited run nothing";
  reserved.fillIfWaiting(5);
  reserved.fillIfWaiting(5);
  EXPECT_EQ(ran, "5");
  EXPECT_EQ(reserved.waiting(), 2u);

  reserved.fillAll();
  EXPECT_EQ(ran, "537") << "the rest, in the order of their names";
  EXPECT_EQ(reserved.waiting(), 0u);
  reserved.fillAll();
  reserved.fillIfWaiting(7);
  EXPECT_EQ(ran, "537");
}

// A fill may draw, and so ask for names itself: its own name no longer waits,
// and another waiting name is filled then, once.
TEST(ReservedTextures, AFillThatAsksForNamesRunsNoFillTwice) {
  ReservedTextures reserved;
  std::string ran;
  reserved.reserve(1, [&](TextureId) {
    ran += "1";
    reserved.fillIfWaiting(1);
    reserved.fillIfWaiting(2);
  });
  reserved.reserve(2, [&](TextureId) { ran += "2"; });
  reserved.fillAll();
  EXPECT_EQ(ran, "12");
  EXPECT_EQ(reserved.waiting(), 0u);
}

// Reserving a name again replaces what it waits for; an empty fill reserves nothing.
TEST(ReservedTextures, ReservingAgainReplacesAndAnEmptyFillIsIgnored) {
  ReservedTextures reserved;
  std::string ran;
  reserved.reserve(2, [&](TextureId) { ran += "old"; });
  reserved.reserve(2, [&](TextureId) { ran += "new"; });
  reserved.reserve(4, nullptr);
  EXPECT_EQ(reserved.waiting(), 1u);
  reserved.fillAll();
  EXPECT_EQ(ran, "new");
}
