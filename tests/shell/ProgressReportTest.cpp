#include <gtest/gtest.h>

#include <string>

#include "shell/ProgressReport.h"

namespace {

std::string reportOf(const std::string& lines) {
  return progressReport(readHistory(std::string(kHistoryHeader) + "\n" + lines), "history.csv");
}

}  // namespace

// Each game's line tells the pace it was played at and its challenge, so a
// teacher can tell a class's challenge games from the rest.
TEST(ProgressReportTest, EachGamesLineNamesItsPaceAndChallenge) {
  const std::string report = reportOf(
      "2027-01-01T10:00:00+01:00,60.0,10,2,1,10,12.5,96.0,normal,default,words.txt,E:4,CAT,,\n"
      "2027-01-02T11:30:00+01:00,60.0,30,5,0,30,22.5,90.0,gentle,animals,words.txt,,,5B Monday,\n");
  EXPECT_NE(report.find("  2027-01-01 10:00    12.5 WPM   96.0 %  score 10  pace normal, no "
                        "challenge\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("  2027-01-02 11:30    22.5 WPM   90.0 %  score 30  pace gentle, "
                        "challenge \"5B Monday\"\n"),
            std::string::npos)
      << report;
}

// A key that prints as nothing is named: a missed Space must not read as a
// gap before its count.
TEST(ProgressReportTest, KeysThatPrintAsNothingAreNamed) {
  const std::string report = reportOf(
      "2027-01-01T10:00:00+01:00,60.0,10,2,1,10,12.5,96.0,normal,default,words.txt,Space:9 "
      "E:4 \xC2\xA0:2,CAT,,\n");
  EXPECT_NE(report.find("Keys missed most in the last 1: Space 9, E 4, No-break space 2\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("last 1:   9"), std::string::npos) << report;
}
