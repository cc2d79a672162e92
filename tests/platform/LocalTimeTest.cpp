#include "platform/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The zone the test process runs in, set for one case and put back after.
class ZoneForTest {
 public:
  explicit ZoneForTest(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneForTest() {
    if (hadZone_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool hadZone_ = false;
};

}  // namespace

TEST(LocalTimeTest, LocalTimeWithItsOffsetFromUtc) {
  constexpr std::time_t kMoment = 1798877703;  // 2027-01-02 08:15:03 UTC
  struct Case {
    const char* zone;  // TZ rules, as POSIX and Windows read them: west of UTC is positive
    const char* expected;
  } cases[] = {
      {"UTC0", "2027-01-02T08:15:03+00:00"},
      {"CET-1", "2027-01-02T09:15:03+01:00"},
      {"EST5", "2027-01-02T03:15:03-05:00"},
      {"IST-5:30", "2027-01-02T13:45:03+05:30"},
      {"NST3:30", "2027-01-02T04:45:03-03:30"},
      {"LNT-14", "2027-01-02T22:15:03+14:00"},
      {"BIT12", "2027-01-01T20:15:03-12:00"},
  };
  for (const Case& c : cases) {
    ZoneForTest zone(c.zone);
    EXPECT_EQ(localTimestamp(kMoment), c.expected) << c.zone;
  }
}
