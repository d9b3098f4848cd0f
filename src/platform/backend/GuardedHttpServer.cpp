/*
 * Serves HTTP on top of httplib's server, with limits on connections, requests and time. A worker
 * takes each accepted socket into process_and_close_socket: Admit counts it by address, Serve runs
 * its requests through a DeadlineStream, and Release gives its place back. A connection over a
 * limit gets the prepared refusal and is closed. mutex_ guards the connection counts that the
 * workers share. Halt signals an eventfd that the socket waits also poll, so blocked workers
 * return before their deadlines.
 */
#include "platform/backend/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace platform::backend {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Waits until the socket is ready for the events, the deadline passes (false) or the server halts (false).
bool WaitFor(int sock, short events, int haltFd, Clock::time_point deadline) {
  while (true) {
    // Rounding up keeps a remainder such as 0.4 ms from becoming 0, so time runs out here only
    // once the deadline has really passed. DeadlineStream::read depends on this to tell a time-out
    // from a halt.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fds[2] = {{sock, events, 0}, {haltFd, POLLIN, 0}};
    int ready = ::poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000)));
    if (ready < 0 && errno != EINTR) return false;
    // A halt wins over a ready socket. Error and hang-up flags count as ready below, so that the
    // next recv or send reports them.
    if (fds[1].revents != 0) return false;
    if (fds[0].revents != 0) return true;
  }
}

void Address(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// A connection's stream whose reads end at the current request's deadline and whose writes end at its
// reply's, however the peer spaces its bytes; reads are buffered, as the line reader takes one byte at a time.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(socket_t sock, int haltFd, std::string ip, int port, double writeSeconds)
      : sock_(sock), haltFd_(haltFd), ip_(std::move(ip)), port_(port), writeSeconds_(writeSeconds) {}

  // Waits for a request's first byte until the deadline; false when none came or the peer is gone.
  bool AwaitRequest(Clock::time_point deadline) {
    // Bytes still in the buffer belong to a request sent ahead; polling the socket alone would
    // miss them.
    return buffered_ < filled_ || WaitFor(sock_, POLLIN, haltFd_, deadline);
  }
  // Must run before each request is read. It sets one deadline for all the request's bytes, so a
  // peer sending one byte a second gains no time, and it clears the write deadline so that the
  // next reply gets its own.
  void BeginRequest(double readSeconds) {
    readDeadline_ = After(readSeconds);
    writeDeadline_.reset();
    timedOut_ = false;
  }
  bool TimedOut() const { return timedOut_; }

  bool is_readable() const override { return buffered_ < filled_ || WaitFor(sock_, POLLIN, haltFd_, readDeadline_); }
  bool is_writable() const override { return WaitFor(sock_, POLLOUT, haltFd_, WriteDeadline()); }

  ssize_t read(char* ptr, size_t size) override {
    while (buffered_ == filled_) {
      if (!WaitFor(sock_, POLLIN, haltFd_, readDeadline_)) {
        timedOut_ = Clock::now() >= readDeadline_;
        return -1;
      }
      // The socket may no longer be readable after poll said so; recv then fails with EAGAIN
      // instead of blocking, and the loop waits again. Zero means the peer has closed.
      ssize_t got = ::recv(sock_, buffer_, sizeof buffer_, MSG_DONTWAIT);
      if (got < 0 && Retry()) continue;
      if (got <= 0) return got;
      buffered_ = 0;
      filled_ = static_cast<std::size_t>(got);
    }
    std::size_t count = std::min(size, filled_ - buffered_);
    std::copy(buffer_ + buffered_, buffer_ + buffered_ + count, ptr);
    buffered_ += count;
    return static_cast<ssize_t>(count);
  }

  // Sends what fits now, so that a full window waits on the deadline rather than in the kernel.
  ssize_t write(const char* ptr, size_t size) override {
    while (true) {
      if (!WaitFor(sock_, POLLOUT, haltFd_, WriteDeadline())) return -1;
      ssize_t sent = ::send(sock_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      // A short count is returned as it is; the caller's next write for the rest runs against the
      // same deadline.
      if (sent >= 0 || !Retry()) return sent;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = ip_;
    port = port_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(sock_, reinterpret_cast<sockaddr*>(&local), &length) == 0) Address(local, ip, port);
  }
  socket_t socket() const override { return sock_; }

 private:
  static bool Retry() { return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK; }
  // Fixed at the reply's first write or writability check, not when the request begins, so time
  // spent in a handler before that is not charged to the peer. The field is mutable because the
  // const is_writable may be the one to set it.
  Clock::time_point WriteDeadline() const {
    if (!writeDeadline_) writeDeadline_ = After(writeSeconds_);
    return *writeDeadline_;
  }

  socket_t sock_;
  int haltFd_;
  std::string ip_;
  int port_;
  double writeSeconds_;
  Clock::time_point readDeadline_ = Clock::now();
  mutable std::optional<Clock::time_point> writeDeadline_;
  bool timedOut_ = false;
  char buffer_[4096];
  // Unread bytes lie from buffered_ up to filled_; the buffer is empty when the two are equal.
  std::size_t buffered_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer(const BackendHttpLimits& limits, std::string refusal)
    : limits_((limits.Validate(), limits)), refusal_(std::move(refusal)), haltFd_(eventfd(0, EFD_CLOEXEC)) {
  if (haltFd_ < 0) throw std::runtime_error("GuardedHttpServer : cannot create its halt signal");
  // Admission is decided on a worker, and an admitted connection keeps its worker until it closes.
  // With 64 connections allowed there are 65 workers, which leaves one to refuse the next.
  const auto workers = static_cast<std::size_t>(limits_.maxConnections) + 1;
  new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  // What the replies' Keep-Alive header announces.
  set_keep_alive_timeout(static_cast<time_t>(std::floor(limits_.keepAliveSeconds)));
  set_keep_alive_max_count(static_cast<std::size_t>(limits_.maxRequestsPerConnection));
}

GuardedHttpServer::~GuardedHttpServer() {
  ::close(haltFd_);
}

void GuardedHttpServer::Halt() {
  // Nothing here reads the counter back, so the descriptor stays readable and waits that begin
  // after Halt end at once too.
  std::uint64_t one = 1;
  if (::write(haltFd_, &one, sizeof one) < 0) return;
}

void GuardedHttpServer::WidenBacklog() {
  ::listen(svr_sock_, limits_.maxConnections);
}

BackendHttpStats GuardedHttpServer::Stats() const {
  std::lock_guard lock(mutex_);
  return {open_, refused_.load(), timedOut_.load()};
}

bool GuardedHttpServer::Admit(const std::string& address) {
  std::lock_guard lock(mutex_);
  int& fromAddress = openByAddress_[address];
  if (open_ >= limits_.maxConnections || fromAddress >= limits_.maxConnectionsPerAddress) {
    // The lookup above creates an entry, so it is removed again when the address has no open
    // connection; otherwise the map would grow with every address turned away.
    if (fromAddress == 0) openByAddress_.erase(address);
    return false;
  }
  ++fromAddress;
  ++open_;
  return true;
}

// Must follow exactly one successful Admit for the same address; an extra call would take the
// counts below their true value.
void GuardedHttpServer::Release(const std::string& address) {
  std::lock_guard lock(mutex_);
  if (--openByAddress_[address] == 0) openByAddress_.erase(address);
  --open_;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  std::string ip;
  int port = 0;
  if (getpeername(sock, reinterpret_cast<sockaddr*>(&peer), &length) == 0) Address(peer, ip, port);
  const bool admitted = Admit(ip);
  if (admitted) {
    Serve(sock, ip, port);
    Release(ip);
  } else {
    ++refused_;
    // What already arrived is read first, so that closing does not reset the connection before the
    // refusal is read.
    char discard[4096];
    // At most 16 reads of 4096 bytes, 64 KiB in all, so a peer that keeps sending cannot hold the
    // worker here.
    for (int i = 0; i < 16 && ::recv(sock, discard, sizeof discard, MSG_DONTWAIT) > 0; ++i) continue;
    // Never waits: when the peer cannot take it, closing is the refusal.
    ::send(sock, refusal_.data(), refusal_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return admitted;
}

void GuardedHttpServer::Serve(socket_t sock, const std::string& address, int port) {
  DeadlineStream stream(sock, haltFd_, address, port, limits_.replyWriteSeconds);
  for (int served = 0; served < limits_.maxRequestsPerConnection; ++served) {
    // A connection that sends nothing in this time is closed without being counted in timedOut_,
    // which covers only requests whose reading ran out of time.
    if (!stream.AwaitRequest(After(limits_.keepAliveSeconds))) return;
    stream.BeginRequest(limits_.requestReadSeconds);
    bool closed = false;
    // Lets httplib close after this reply: with a limit of 100, this is true when served is 99.
    const bool last = served + 1 == limits_.maxRequestsPerConnection;
    const bool ok = process_request(stream, last, closed, nullptr);
    if (stream.TimedOut()) {
      ++timedOut_;
      return;
    }
    if (!ok || closed) return;
  }
}

}  // namespace platform::backend
