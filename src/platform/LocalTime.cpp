// The local time and its offset from UTC, as a history line writes them.
#include "platform/LocalTime.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kSecondsPerMinute = 60;
constexpr long kMinutesPerHour = 60;

// The local calendar time of the moment, and how far ahead of UTC it is.
bool localTime(std::time_t moment, std::tm& local, long& offsetSeconds) {
#ifdef _WIN32
  if (localtime_s(&local, &moment) != 0) return false;
  // Read back as if it were UTC, the local time is ahead by the offset.
  std::tm copy = local;
  offsetSeconds = static_cast<long>(_mkgmtime(&copy) - moment);
#else
  if (localtime_r(&moment, &local) == nullptr) return false;
  offsetSeconds = local.tm_gmtoff;
#endif
  return true;
}

}  // namespace

std::string localTimestamp(std::time_t moment) {
  std::tm local{};
  long offset = 0;
  if (!localTime(moment, local, offset)) return std::string();
  const char sign = offset < 0 ? '-' : '+';
  const long minutes = std::labs(offset) / kSecondsPerMinute;
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, sign, minutes / kMinutesPerHour, minutes % kMinutesPerHour);
  return text;
}
