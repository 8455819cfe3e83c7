/*
 * Moves bytes between sockets and per-connection buffers whenever poll() is called. A poll first
 * forgets the connections closed earlier, waits for activity, accepts, and then for each open
 * connection writes before it reads. send() and close() also try to write at once, and what the
 * socket does not take stays in output for a later poll. Closing only marks the entry in
 * connections_, so its input stays readable until the next poll that is not paused.
 */
#include "support/hall/LoopbackTcpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

void nonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

int listenOn(const std::string& address, int port, int& chosenPort) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 16) != 0) {
    // Saved first, since closing the socket may change errno.
    const std::string why = std::strerror(errno);
    ::close(fd);
    throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " + why);
  }
  // With port 0 the system picks the port, and the bound socket has to be asked which one it got.
  socklen_t len = sizeof sa;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
  chosenPort = ntohs(sa.sin_port);
  nonBlocking(fd);
  return fd;
}

}  // namespace

LoopbackTcpServer::LoopbackTcpServer(std::vector<std::string> addresses, int port)
    : addresses_(std::move(addresses)), port_(port) {
  listen();
}

void LoopbackTcpServer::listen() {
  if (!listeners_.empty()) return;
  for (const auto& address : addresses_) {
    // port_ is both request and result: given 0, the first address might get 40001, and the others
    // and a later listen() then ask for 40001.
    int fd = listenOn(address, port_, port_);
    listeners_.emplace_back(fd, address);
  }
}

void LoopbackTcpServer::stop() {
  stopListening();
  for (auto& [id, c] : connections_) {
    if (c.open) shut(c);
  }
}

// A zero linger makes the close a reset instead of an orderly end.
void LoopbackTcpServer::drop(int id) {
  Connection* c = connection(id);
  if (!c || !c->open) return;
  linger abort{1, 0};
  ::setsockopt(c->fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  c->output.clear();
  shut(*c);
}

LoopbackTcpServer::~LoopbackTcpServer() {
  stopListening();
  for (auto& [id, c] : connections_) {
    if (c.fd >= 0) ::close(c.fd);
  }
}

void LoopbackTcpServer::stopListening() {
  for (auto& [fd, address] : listeners_) ::close(fd);
  listeners_.clear();
}

std::vector<int> LoopbackTcpServer::connections() const {
  std::vector<int> ids;
  for (const auto& [id, c] : connections_) ids.push_back(id);
  return ids;
}

LoopbackTcpServer::Connection* LoopbackTcpServer::connection(int id) {
  auto it = connections_.find(id);
  return it == connections_.end() ? nullptr : &it->second;
}

void LoopbackTcpServer::poll(int waitMs) {
  // Still waits, so a loop of polls does not spin while paused.
  if (paused_) {
    ::poll(nullptr, 0, waitMs);
    return;
  }
  removeClosed();
  std::vector<pollfd> fds;
  for (auto& [fd, address] : listeners_) fds.push_back({fd, POLLIN, 0});
  for (auto& [id, c] : connections_) {
    // POLLOUT is asked for only with bytes queued; an idle socket is usually writable and would
    // end the wait at once.
    if (c.open) fds.push_back({c.fd, static_cast<short>(POLLIN | (c.output.empty() ? 0 : POLLOUT)), 0});
  }
  ::poll(fds.data(), fds.size(), waitMs);
  // The poll results are not looked at: the sockets do not block, so each can simply be tried.
  acceptAll();
  for (auto& [id, c] : connections_) {
    if (!c.open) continue;
    writeTo(c);
    if (c.closeWhenDrained && c.output.empty()) {
      shut(c);
      continue;
    }
    readFrom(c);
  }
}

void LoopbackTcpServer::removeClosed() {
  std::erase_if(connections_, [](const auto& entry) { return !entry.second.open; });
}

void LoopbackTcpServer::acceptAll() {
  for (auto& [listener, address] : listeners_) {
    for (;;) {
      int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) break;
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      Connection c;
      c.fd = fd;
      c.localAddress = address;
      connections_[nextId_++] = std::move(c);
    }
  }
}

void LoopbackTcpServer::readFrom(Connection& c) {
  char buffer[16384];
  for (;;) {
    ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      c.input.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    // Nothing more to read for now; zero bytes or another error goes on to the close below, with
    // the input kept.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    shut(c);  // the client went away
    return;
  }
}

void LoopbackTcpServer::writeTo(Connection& c) {
  if (paused_) return;
  while (!c.output.empty()) {
    ssize_t n = ::send(c.fd, c.output.data(), c.output.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    c.output.erase(0, static_cast<std::size_t>(n));
  }
}

void LoopbackTcpServer::send(int id, std::string_view bytes) {
  Connection* c = connection(id);
  if (!c || !c->open) return;
  c->output.append(bytes);
  writeTo(*c);
}

void LoopbackTcpServer::close(int id) {
  Connection* c = connection(id);
  if (!c || !c->open) return;
  writeTo(*c);
  // While paused even an empty queue waits, so the peer sees no close from a server that stands
  // still.
  if (c->output.empty() && !paused_) {
    shut(*c);
  } else {
    c->closeWhenDrained = true;
  }
}

// The entry stays in the map, since poll() and stop() are looping over it when they call this; fd
// -1 keeps the destructor from closing a number that may be in use again.
void LoopbackTcpServer::shut(Connection& c) {
  ::close(c.fd);
  c.fd = -1;
  c.open = false;
}

}  // namespace testsupport
