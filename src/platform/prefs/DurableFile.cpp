/*
 * Reads, replaces and sets aside whole files through POSIX calls and std::filesystem. Replacement
 * goes through a temporary file that is written, flushed and closed before it is renamed over the
 * target, and the folder is flushed last.
 */
#include "platform/prefs/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

[[noreturn]] void ThrowErrno(int error, std::string_view step, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), std::string(step) + " '" + path.string() + "'");
}

// 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view content) {
  // A write may take only part of the data: if 6 of 10 bytes go out, the next round sends the
  // remaining 4.
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    ThrowErrno(errno, "open", file);
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      content.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      // Saved first because close may overwrite errno.
      int error = errno;
      ::close(fd);
      ThrowErrno(error, "read", file);
    }
  }
  ::close(fd);
  return content;
}

void ReplaceFileDurably(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::filesystem::create_directories(folder);
  std::filesystem::path temporary = file;
  temporary += ".tmp";

  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno(errno, "create", temporary);
  auto fail = [&](int error, std::string_view step, const std::filesystem::path& path) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    ThrowErrno(error, step, path);
  };
  if (int error = WriteAll(fd, content); error != 0) fail(error, "write", temporary);
  // The data must reach the disk before the rename does, or a crash could leave the final name on
  // incomplete content.
  if (::fsync(fd) != 0) fail(errno, "flush", temporary);
  int closed = ::close(fd);
  // Keeps fail from closing the descriptor a second time, even when close itself reported an
  // error.
  fd = -1;
  if (closed != 0) fail(errno, "close", temporary);
  if (::rename(temporary.c_str(), file.c_str()) != 0) fail(errno, "rename over", file);

  // The rename lives in the folder's entry list, which needs its own flush to survive a crash.
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place by now, so a failure from here on throws without undoing
  // the rename.
  if (folderFd < 0) ThrowErrno(errno, "open folder", folder);
  int synced = ::fsync(folderFd);
  int error = errno;
  ::close(folderFd);
  if (synced != 0) ThrowErrno(error, "flush folder", folder);
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file;
    aside += "." + std::string(tag) + "-" + std::to_string(n);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) {
      if (error && error != std::errc::no_such_file_or_directory) ThrowErrno(error.value(), "inspect", aside);
      continue;
    }
    std::filesystem::rename(file, aside);
    return aside;
  }
}

}  // namespace platform
