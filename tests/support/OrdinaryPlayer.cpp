// Child processes that drop root before touching files.
#include "OrdinaryPlayer.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace fs = std::filesystem;

namespace {
// Debian's nobody and nogroup.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// A child that could not become the player says so with this status.
constexpr int kCouldNotDropRoot = 120;
}  // namespace

uid_t playerUid() {
  return ::geteuid() == 0 ? kNobody : ::geteuid();
}

gid_t playerGid() {
  return ::geteuid() == 0 ? kNoGroup : ::getegid();
}

void giveToPlayer(const fs::path& path) {
  // Only root can hand files to another user; anyone else already is the player.
  if (::geteuid() != 0) return;
  const auto give = [](const fs::path& p) {
    if (::lchown(p.c_str(), playerUid(), playerGid()) != 0) std::perror(p.c_str());
  };
  give(path);
  // Looks at the link itself, so a link to a folder is not followed into files outside the tree.
  if (!fs::is_directory(fs::symlink_status(path))) return;
  for (const auto& entry : fs::recursive_directory_iterator(path)) give(entry.path());
}

int runAsPlayer(const std::function<int()>& body, const fs::path& outFile) {
  // Text still buffered here would be copied into the child and printed twice.
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Opened before root is dropped, so the player needs no right to create it.
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out >= 0) ::dup2(out, STDOUT_FILENO);
    // Groups go first, since after setuid the child may no longer change them.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(kCouldNotDropRoot);
    }
    const int status = body();
    // _exit does not flush stdio, so the body's output would be lost.
    std::fflush(stdout);
    ::_exit(status);
  }
  int status = 0;
  // A child killed by a signal also gives -1.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
