// Windows' history.csv appends under wine: what the file held before, the
// cap, folders that refuse, and a file another program holds open.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ScratchFiles.h"
#include "platform/HistoryAppend.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "ended,score";
constexpr const char* kLine = "2027-01-02T09:15:03+01:00,150\n";
constexpr std::size_t kNoCap = 1000000;

}  // namespace

TEST(HistoryAppendWindows, TheLineGoesOnAfterWhatTheFileHeld) {
  struct Case {
    const char* what;
    const char* before;  // nullptr: no history.csv
    std::string after;
  };
  const std::string header = std::string(kHeader) + "\n";
  const Case cases[] = {
      {"no file", nullptr, header + kLine},
      {"an empty file", "", header + kLine},
      {"a history", "ended,score\nA,1\n", header + "A,1\n" + kLine},
      {"a torn last line", "ended,score\nA,1\nB,", header + "A,1\nB,\n" + kLine},
  };
  for (const Case& c : cases) {
    ScratchDir dir("history");
    const fs::path path = dir.path / "history.csv";
    if (c.before) writeText(path, c.before);
    const HistoryAppendResult result = appendHistoryLine(path.string(), kHeader, kLine, kNoCap);
    EXPECT_TRUE(result.saved) << c.what << ": " << result.why;
    EXPECT_EQ(readText(path), c.after) << c.what;
  }
}

// A history an earlier version wrote takes the new column before the line goes on.
TEST(HistoryAppendWindows, AnOlderLayoutIsRewrittenWithTheNewColumnsEmpty) {
  const OlderHistoryLayout older{"ended", "2027-01-02T09:15:03+01:00\n"};
  const std::string header = std::string(kHeader) + "\n";
  const struct {
    const char* before;
    std::string after;
    bool isHistory;
  } cases[] = {
      {"ended\r\nA\r\nB", header + "A,\nB,\n" + kLine, true},
      {"ended,score\nA,1\n", header + "A,1\n" + kLine, true},
      // Not a history: kept whole aside, a new one started.
      {"when\nA\n", header + kLine, false},
      {"ended,sc", header + kLine, false},
  };
  for (const auto& c : cases) {
    ScratchDir dir("history");
    const fs::path path = dir.path / "history.csv";
    writeText(path, c.before);
    const HistoryAppendResult result =
        appendHistoryLine(path.string(), kHeader, kLine, kNoCap, older);
    EXPECT_TRUE(result.saved) << c.before << ": " << result.why;
    EXPECT_EQ(readText(path), c.after) << c.before;
    EXPECT_EQ(result.movedAside.empty(), c.isHistory) << c.before;
    if (!c.isHistory) {
      EXPECT_EQ(fs::path(result.movedAside).parent_path(), path.parent_path()) << c.before;
      EXPECT_EQ(fs::path(result.movedAside).filename().string().rfind("history.csv.bad-", 0), 0u)
          << result.movedAside;
      EXPECT_EQ(readText(result.movedAside), c.before);
    }
  }
}

// A hidden history stays hidden when the cap rewrites it.
TEST(HistoryAppendWindows, PastTheCapOnlyTheLastGamesStay) {
  const DWORD attributes[] = {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN};
  for (const DWORD kept : attributes) {
    ScratchDir dir("history-cap");
    const fs::path path = dir.path / "history.csv";
    writeText(path, std::string(kHeader) + "\n");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), kept));
    for (const char* line : {"1\n", "2\n", "3\n", "4\n", "5\n", "6\n", "7\n"}) {
      const HistoryAppendResult result = appendHistoryLine(path.string(), kHeader, line, 5);
      ASSERT_TRUE(result.saved) << kept << ": " << result.why;
    }
    EXPECT_EQ(readText(path), std::string(kHeader) + "\n3\n4\n5\n6\n7\n") << kept;
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN,
              kept & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(fs::exists(dir.path / "history.csv.tmp")) << kept;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// The reason is the system's, in the system's language: only that there is one.
TEST(HistoryAppendWindows, AFolderInTheWayGivesAReasonAndChangesNothing) {
  struct Case {
    const char* what;
    const char* file;
    const char* folder;  // made beforehand, nullptr: none
  };
  const Case cases[] = {
      {"a folder in the file's place", "history.csv", "history.csv/inside"},
      {"a missing folder", "missing/history.csv", nullptr},
  };
  for (const Case& c : cases) {
    ScratchDir dir("history-refused");
    if (c.folder) fs::create_directories(dir.path / c.folder);
    const HistoryAppendResult result =
        appendHistoryLine((dir.path / c.file).string(), kHeader, kLine, kNoCap);
    EXPECT_FALSE(result.saved) << c.what;
    EXPECT_NE(result.why, "") << c.what;
    EXPECT_EQ(fs::is_directory(dir.path / "history.csv"), c.folder != nullptr) << c.what;
    EXPECT_FALSE(fs::exists(dir.path / "missing")) << c.what;
  }
}

// Another program holds history.csv open without sharing it, for a moment
// or for good: a moment is waited out and the line added; for good, the
// append gives up and the history stays as it was.
TEST(HistoryAppendWindows, WaitsBrieflyForAFileAnotherProgramHoldsOpen) {
  struct Case {
    const char* what;
    int heldMs;  // -1: held until the append has returned
    bool saved;
  } cases[] = {{"held a moment", 200, true}, {"held throughout", -1, false}};
  const std::string before = std::string(kHeader) + "\nA,1\n";
  for (const Case& c : cases) {
    ScratchDir dir("history-held");
    const fs::path path = dir.path / "history.csv";
    writeText(path, before);
    const HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.what;
    std::thread release;
    if (c.heldMs >= 0) {
      release = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
        CloseHandle(held);
      });
    }
    const HistoryAppendResult result = appendHistoryLine(path.string(), kHeader, kLine, kNoCap);
    if (release.joinable()) release.join();
    if (c.heldMs < 0) CloseHandle(held);
    EXPECT_EQ(result.saved, c.saved) << c.what << ": " << result.why;
    EXPECT_EQ(readText(path), c.saved ? before + kLine : before) << c.what;
  }
}
