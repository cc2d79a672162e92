// The installed Windows game's folder for each player, under %APPDATA%.
#include "platform/PlayerFolder.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlayerFolderName = "Vortle";
// A copy of the installer's marker, left in the player's folder once its
// pictures and sounds are those of that install: an upgrade writes a new
// marker, and the next start refreshes them.
constexpr const char* kRefreshedStampName = "installed-assets.txt";
constexpr const char* kNewHighScoreFile = "0\n";
// A marker is a line or two; a bigger file in its place is not one.
constexpr std::uintmax_t kMaxMarkerBytes = 64 * 1024;

fs::path programFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) {
      buffer.resize(n);
      return fs::path(buffer).parent_path();
    }
    buffer.resize(buffer.size() * 2);
  }
}

fs::path roamingAppData() {
  PWSTR path = nullptr;
  fs::path result;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path))) result = path;
  CoTaskMemFree(path);
  return result;
}

std::string readSmallFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kMaxMarkerBytes) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the file with content only if no file of that name exists: two
// starts at once, or a file the player just put there, are never replaced.
bool createIfMissing(const fs::path& path, const std::string& content) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  DWORD written = 0;
  const bool ok = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written,
                            nullptr) &&
                  written == content.size();
  CloseHandle(file);
  return ok;
}

bool refreshAssets(const fs::path& program, const fs::path& folder, const std::string& marker,
                   std::error_code& error) {
  if (readSmallFile(folder / kRefreshedStampName) == marker) return true;
  for (const char* name : {"images", "sounds"}) {
    fs::copy(program / name, folder / name,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) return false;
  }
  std::ofstream stamp(folder / kRefreshedStampName, std::ios::binary | std::ios::trunc);
  stamp << marker;
  return true;
}

}  // namespace

std::string enterPlayerFolder(std::string& wordsFile, bool wordsFileNamed,
                              const std::string& firstWordList) {
  const fs::path program = programFolder();
  std::error_code error;
  if (program.empty() || !fs::exists(program / kInstalledMarkerName, error)) return {};
  const std::string marker = readSmallFile(program / kInstalledMarkerName);
  const fs::path appData = roamingAppData();
  if (appData.empty()) return "cannot find your application data folder (APPDATA)";
  const fs::path folder = appData / kPlayerFolderName;
  fs::create_directories(folder, error);
  if (error) return "cannot make your folder " + folder.u8string() + ": " + error.message();
  if (!refreshAssets(program, folder, marker, error)) {
    return "cannot copy the game's pictures and sounds into " + folder.u8string() + ": " +
           error.message();
  }
  if (!fs::exists(folder / "words.txt", error)) {
    // A first start on a French system plays the French list; a list the
    // player has is never replaced.
    fs::path shipped = program / fs::u8path(firstWordList);
    if (!fs::exists(shipped, error)) shipped = program / "words.txt";
    fs::copy_file(shipped, folder / "words.txt", fs::copy_options::skip_existing, error);
    if (error) return "cannot write " + (folder / "words.txt").u8string() + ": " + error.message();
  }
  if (!createIfMissing(folder / "high.txt", kNewHighScoreFile)) {
    return "cannot write " + (folder / "high.txt").u8string();
  }
  if (wordsFileNamed) wordsFile = fs::absolute(fs::u8path(wordsFile), error).u8string();
  fs::current_path(folder, error);
  if (error) return "cannot enter your folder " + folder.u8string() + ": " + error.message();
  return {};
}

#else

std::string enterPlayerFolder(std::string&, bool, const std::string&) {
  return {};
}

#endif
