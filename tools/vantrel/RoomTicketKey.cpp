#include "RoomTicketKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "LoopbackHost.h"
#include "UserDataFolder.h"
#include "platform/net/Hmac.h"

namespace {

constexpr std::size_t KEY_BYTES = 32;

std::runtime_error SystemError(const std::string& what, const std::filesystem::path& file) {
  return std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

// The key the file holds, or none when there is no file.
std::optional<std::string> ReadKeyFile(const std::filesystem::path& file) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw SystemError("cannot open the room ticket key", file);
  }
  struct stat status {};
  char text[2 * KEY_BYTES + 2];
  ssize_t size = fstat(fd, &status) == 0 ? read(fd, text, sizeof text) : -1;
  close(fd);
  if (size < 0) throw SystemError("cannot read the room ticket key", file);
  if (!S_ISREG(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 077) != 0)
    throw std::invalid_argument(file.string() +
                                " must be a file of this user that only this user can read (mode 0600)");
  std::string key(text, static_cast<std::size_t>(size));
  if (!key.empty() && key.back() == '\n') key.pop_back();
  std::string bytes;
  if (key.size() != 2 * KEY_BYTES || !platform::net::FromHex(key, bytes))
    throw std::invalid_argument(file.string() + " does not hold a room ticket key (64 hexadecimal digits)");
  return key;
}

// The key in the file; when there is none, a new one from OS entropy, written whole with mode 0600 so
// that a server reading it at the same time sees it all or not at all, and two starting at once agree.
std::string LoadOrCreateRoomTicketKey(const std::filesystem::path& file) {
  if (auto key = ReadKeyFile(file)) return *key;
  std::string key = platform::net::ToHex(platform::net::OsEntropy(KEY_BYTES));
  std::string temporary = file.string() + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) throw SystemError("cannot write the room ticket key beside", file);
  const std::string text = key + "\n";
  int error = 0;
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(fd) != 0)
    error = errno != 0 ? errno : EIO;
  close(fd);
  // A link never replaces a file: of two servers starting at once, the second reads the first one's key.
  if (error == 0 && link(temporary.c_str(), file.c_str()) != 0) error = errno;
  unlink(temporary.c_str());
  if (error == EEXIST) return ReadKeyFile(file).value();
  errno = error;
  if (error != 0) throw SystemError("cannot write the room ticket key", file);
  if (int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return key;
}

}  // namespace

std::string RoomTicketKey(const std::string& host, std::ostream& out) {
  if (const char* key = std::getenv("VANTREL_ROOM_TICKET_KEY"); key && *key) {
    if (std::strlen(key) < 16) throw std::invalid_argument("VANTREL_ROOM_TICKET_KEY must be at least 16 bytes");
    return key;
  }
  if (!IsLoopbackHost(host))
    throw std::invalid_argument("listening on " + host +
                                " beyond this machine needs VANTREL_ROOM_TICKET_KEY, the same on the backend and "
                                "the room server");
  const std::filesystem::path file = UserDataFolder() / "room-ticket-key";
  std::string key = LoadOrCreateRoomTicketKey(file);
  out << "room join tickets use the key in " << file.string()
      << "; listening on loopback only (set VANTREL_ROOM_TICKET_KEY on both servers to listen beyond it)" << std::endl;
  return key;
}

double WallClockUnixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
