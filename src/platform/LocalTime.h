#pragma once
// The player's clock, as the history writes it.
#include <ctime>
#include <string>

// The moment as local time in ISO 8601 with its offset from UTC, to the
// second: 2027-01-02T09:15:03+01:00. Offsets that are not whole hours keep
// their minutes (+05:30).
std::string localTimestamp(std::time_t moment);
