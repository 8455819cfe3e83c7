/*
 * Drives one TCP connection as a state machine that the owner advances by calling connect again
 * until it stops returning InProgress. A pending lookup_ comes first, then connecting_ with an
 * open descriptor, then connected_. Failures on the way there go through failConnect, which
 * records the reason and returns the object to its idle state. Once connected, send and receive
 * share output_, the queue of bytes the socket has not yet taken, and both try to empty it.
 */
#include "platform/net/SocketTCP.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/base/PlatformLog.h"

namespace pf {
namespace {

struct AddressList {
  addrinfo* head = nullptr;
  // Frees the list on every way out of startConnect, including the early failures.
  ~AddressList() {
    if (head) freeaddrinfo(head);
  }
};

// A numeric address as a socket address; never asks a name server, so it does not block.
bool numericAddress(const std::string& address, int port, AddressList& out, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  int rc = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &out.head);
  if (rc != 0) {
    error = "address " + address + ": " + gai_strerror(rc);
    return false;
  }
  return true;
}

#ifdef MSG_NOSIGNAL
// Makes a write to a peer that has gone fail with EPIPE instead of raising SIGPIPE, which by
// default ends the process.
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

}  // namespace

SocketTCP::~SocketTCP() { close(); }

double SocketTCP::getTime() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
}

SocketTCP::ConnectStatus SocketTCP::connect(const std::string& host, int port, Family family) {
  // The order of these checks matters: a finished or running connect is reported before a new
  // lookup could be created over it.
  if (connected_) return ConnectStatus::Connected;
  if (connecting_) return checkConnect();
  if (!lookup_) {
    // Kept because the address is only turned into a socket address in a later step, once the
    // lookup has its result.
    port_ = port;
    lookup_ = std::make_unique<HostLookup>(host, family);
  }
  return checkLookup();
}

SocketTCP::ConnectStatus SocketTCP::checkLookup() {
  std::optional<HostLookup::Result> found = lookup_->takeResult();
  if (!found) return ConnectStatus::InProgress;
  // The result is already held in found, so the lookup can go; a lookup_ left in place would send
  // the next connect call back here.
  lookup_.reset();
  if (found->addresses.empty()) {
    platformLog(LogLevel::Error, "SocketTCP: " + found->error);
    return failConnect(found->error);
  }
  if (!startConnect(found->addresses.front())) return ConnectStatus::Failed;
  return connected_ ? ConnectStatus::Connected : checkConnect();
}

SocketTCP::ConnectStatus SocketTCP::failConnect(const std::string& why) {
  // The reason is stored before close, which leaves lastError_ alone, so the caller can still read
  // it after the failure.
  lastError_ = why;
  close();
  return ConnectStatus::Failed;
}

bool SocketTCP::startConnect(const std::string& address) {
  AddressList list;
  std::string error;
  if (!numericAddress(address, port_, list, error)) {
    failConnect(error);
    return false;
  }
  const addrinfo* a = list.head;
  int type = a->ai_socktype;
#ifdef SOCK_CLOEXEC
  type |= SOCK_CLOEXEC;
#endif
  fd_ = ::socket(a->ai_family, type, a->ai_protocol);
  if (fd_ < 0) {
    failConnect(std::string("socket: ") + std::strerror(errno));
    return false;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
#ifdef SO_NOSIGPIPE
  ::setsockopt(fd_, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);  // a peer gone mid-write is an error, not a signal
#endif
  // A non-blocking connect may complete at once; then there is nothing to wait for and connecting_
  // stays false.
  if (::connect(fd_, a->ai_addr, a->ai_addrlen) == 0) {
    connected_ = true;
    return true;
  }
  // EINPROGRESS is the normal answer here: the handshake goes on in the background and
  // checkConnect asks for its outcome.
  if (errno != EINPROGRESS) {
    failConnect(std::string("connect: ") + std::strerror(errno));
    return false;
  }
  connecting_ = true;
  return true;
}

SocketTCP::ConnectStatus SocketTCP::checkConnect() {
  pollfd p{fd_, POLLOUT, 0};
  // A zero timeout only asks for the present state; 0 ready descriptors means the handshake is
  // still running.
  int n = ::poll(&p, 1, 0);
  if (n == 0) return ConnectStatus::InProgress;
  int err = 0;
  socklen_t len = sizeof err;
  // Becoming writable does not mean success, since a refused connect wakes poll too. SO_ERROR
  // holds the real outcome, 0 when connected.
  if (n < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) < 0) err = errno;
  if (err != 0) return failConnect(std::string("connect: ") + std::strerror(err));
  connecting_ = false;
  connected_ = true;
  return ConnectStatus::Connected;
}

SocketTCP::ReadStatus SocketTCP::receive(std::string& out, std::size_t maxBytes) {
  if (!connected_) return ReadStatus::Closed;
  // Reading also pushes out queued output, so an owner that only polls for input still gets its
  // earlier sends delivered.
  if (!flush()) return ReadStatus::Closed;
  const std::size_t before = out.size();
  char buffer[16384];
  while (out.size() - before < maxBytes) {
    // The limit covers this call's bytes, not what out already held. With maxBytes 20000, a full
    // first read of 16384 leaves room for 3616.
    const std::size_t room = std::min(sizeof buffer, maxBytes - (out.size() - before));
    ssize_t n = ::recv(fd_, buffer, room, 0);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // recv returns 0 when the peer has ended its side in order; errno says nothing in that case.
    lastError_ = n == 0 ? "closed" : std::strerror(errno);
    return ReadStatus::Closed;
  }
  return out.size() > before ? ReadStatus::Data : ReadStatus::Empty;
}

bool SocketTCP::send(std::string_view bytes) {
  if (!connected_) return false;
  // New bytes go behind those still waiting, which keeps the stream in order.
  output_.append(bytes);
  return flush();
}

bool SocketTCP::flush() {
  while (!output_.empty()) {
    ssize_t n = ::send(fd_, output_.data(), output_.size(), kSendFlags);
    if (n > 0) {
      // The socket may take only part: of 10 queued bytes with 4 accepted, the last 6 stay for the
      // next round.
      output_.erase(0, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A full socket buffer is not a failure; the rest stays in output_, so true does not mean that
    // everything was sent.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    lastError_ = std::strerror(errno);
    return false;
  }
  return true;
}

void SocketTCP::shutdown() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
  connected_ = false;
}

void SocketTCP::close() {
  if (fd_ >= 0) ::close(fd_);
  // The -1 keeps a second close, such as the destructor's, from closing a descriptor number that
  // may by then belong to something else.
  fd_ = -1;
  lookup_.reset();  // a lookup still under way is dropped with its result
  connecting_ = false;
  connected_ = false;
  output_.clear();
}

}  // namespace pf
