#pragma once
// Runs part of a test as an ordinary player. The tests run as root here, and
// root ignores file permissions, so anything about who may write where must
// be tried as somebody else.
#include <sys/types.h>

#include <filesystem>
#include <functional>

// An unprivileged user (nobody) when the tests run as root; the tester otherwise.
uid_t playerUid();
gid_t playerGid();

// Gives path and everything under it to the player.
void giveToPlayer(const std::filesystem::path& path);

// Runs body in a child process as the player, with its standard output in
// outFile. The child's exit status (body's return value), or -1 when it did
// not exit normally.
int runAsPlayer(const std::function<int()>& body, const std::filesystem::path& outFile);
