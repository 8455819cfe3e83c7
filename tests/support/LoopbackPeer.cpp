/*
 * Registers a device over HTTP, then talks to the game server over a framed TCP socket, with all
 * reading driven by poll(). registerDevice() starts the exchange, readHttp() turns its answer into
 * the account, and connect() needs that account for the gate and token. Both channels draw on one
 * session counter, and the session number ties a socket answer back to the name it was sent under.
 * Received bytes gather in an input buffer until a whole message is there. A failure seen while
 * reading sets failed_, which is never cleared, so poll() stays false from then on.
 */
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/base/Md5.h"
#include "platform/base/TableReader.h"
#include "services/network/ProtoConfig.h"
#include "services/network/proto/Proto.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

namespace {

// A connection to a loopback port, made before the server accepts it (the listener's backlog
// takes it), then read without blocking.
int connectTo(const std::string& address, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, address.c_str(), &sa.sin_addr);
  // The connect itself blocks; O_NONBLOCK is set only afterwards, so no connect in progress has to
  // be handled.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot connect to " + address + ":" + std::to_string(port));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

// Writes all of it; the loopback socket takes a small request at once.
void writeAll(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    // MSG_NOSIGNAL makes a closed connection show as an error here instead of a SIGPIPE that would
    // end the test process.
    const ssize_t n = ::send(fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      throw std::runtime_error("the peer's socket failed");
    } else {
      ::usleep(1000);
    }
  }
}

// Appends what has arrived; false when the other end closed or the socket failed.
bool readInto(int fd, std::string& input) {
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      input.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    // Zero from recv is an orderly close and gives false; with nothing more to read for now it
    // gives true.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
  }
}

}  // namespace

LoopbackPeer::LoopbackPeer(int loginPort, std::string salt)
    : loginPort_(loginPort),
      salt_(std::move(salt)),
      httpHost_(mj::getProto().http_s2c),
      socketHost_(mj::getProto().socket_s2c) {
  httpHost_.attach(mj::getProto().http_c2s);
  socketHost_.attach(mj::getProto().socket_c2s);
}

LoopbackPeer::~LoopbackPeer() {
  for (int fd : postFds_) ::close(fd);
  if (httpFd_ >= 0) ::close(httpFd_);
  if (gameFd_ >= 0) ::close(gameFd_);
}

std::int64_t LoopbackPeer::uid() const {
  return account_ ? pf::TableReader::fieldOr(*account_, "uid", std::int64_t{0}) : 0;
}

int LoopbackPeer::postPackage(const std::string& name, const pf::Table& record) {
  auto package = httpHost_.request(name, record, ++session_);
  if (!package) throw std::runtime_error(package.error());
  const std::string& body = package.value();
  const int fd = connectTo("127.0.0.1", loginPort_);
  // The signature is taken over the exact body bytes followed by the salt.
  writeAll(fd, "POST /pb?sign=" + pf::md5Hex(body + salt_) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                   "Content-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) +
                   "\r\n\r\n" + body);
  return fd;
}

void LoopbackPeer::registerDevice(const std::string& device) {
  const pf::Table fields = {{"uuid", device}, {"udid", device}, {"version", "1.0.0"}, {"platform", "2"}, {"channel", 0}};
  httpFd_ = postPackage(mj::REQUEST_USER_REGISER, fields);
}

// The sockets stay open, unread, until the destructor closes them.
void LoopbackPeer::post(const std::string& name, const pf::Table& record) { postFds_.push_back(postPackage(name, record)); }

void LoopbackPeer::connect() {
  if (!account_) throw std::logic_error("the peer has no account to connect with");
  gameFd_ = connectTo(pf::TableReader::fieldOr(*account_, "ip", "127.0.0.1"), pf::TableReader::fieldOr(*account_, "port", 0));
  send(mj::REQUEST_CONNECT_ENTRY, {{"uid", uid()}, {"token", pf::TableReader::fieldOr(*account_, "token", "")}});
}

void LoopbackPeer::disconnect() {
  if (gameFd_ >= 0) ::close(gameFd_);
  gameFd_ = -1;
  // A half-received frame left here would be read as the start of the next connection's stream.
  gameInput_.clear();
}

void LoopbackPeer::send(const std::string& name, const pf::Table& record) {
  const std::int64_t session = ++session_;
  auto package = socketHost_.request(name, record, session);
  if (!package) throw std::runtime_error(package.error());
  // The answer is filed under a name looked up by session, so the name is noted before the request
  // goes out.
  sessionNames_[session] = name;
  writeAll(gameFd_, LoopbackGameServer::frame(package.value()));
}

bool LoopbackPeer::poll() {
  if (httpFd_ >= 0) readHttp();
  if (gameFd_ >= 0) readGame();
  return !failed_;
}

// The login server's answer ends where its length says (it closes afterwards).
void LoopbackPeer::readHttp() {
  // A close with bytes in the buffer is no failure here, as the answer may already be complete.
  if (!readInto(httpFd_, httpInput_) && httpInput_.empty()) failed_ = true;
  const auto headersEnd = httpInput_.find("\r\n\r\n");
  if (headersEnd == std::string::npos) return;
  const auto lengthAt = httpInput_.find("Content-Length: ");
  if (lengthAt == std::string::npos || lengthAt > headersEnd) return;
  const std::size_t length = std::stoul(httpInput_.substr(lengthAt + 16));
  // With the headers ending at 80 and a length of 50, the body is taken once 134 bytes are there:
  // 80, the four-byte separator and 50.
  if (httpInput_.size() < headersEnd + 4 + length) return;
  auto message = httpHost_.dispatch(httpInput_.substr(headersEnd + 4, length));
  ::close(httpFd_);
  httpFd_ = -1;
  if (!message) {
    failed_ = true;
    return;
  }
  account_ = message.value().record;
}

void LoopbackPeer::readGame() {
  if (!readInto(gameFd_, gameInput_)) failed_ = true;
  // Runs even after a failed read, so whole frames that came before the close are still kept.
  takeFrames();
}

void LoopbackPeer::takeFrames() {
  while (gameInput_.size() >= 2) {
    // Two length bytes, high first: 0x01 0x2C is 300, so the frame is taken at 302 bytes. The
    // unsigned casts keep bytes above 0x7F from turning negative.
    const std::size_t length = (static_cast<unsigned char>(gameInput_[0]) << 8) | static_cast<unsigned char>(gameInput_[1]);
    if (gameInput_.size() < length + 2) return;
    auto message = socketHost_.dispatch(gameInput_.substr(2, length));
    // Removed before the result is checked, so an undecodable frame is skipped and the loop moves
    // on to the next.
    gameInput_.erase(0, length + 2);
    if (!message) {
      failed_ = true;
      continue;
    }
    const pf::SprotoMessage& m = message.value();
    if (m.kind == pf::SprotoMessage::Kind::Request) {
      pushes_.push_back({m.name, m.record});
    } else if (m.session) {
      answers_.push_back({sessionNames_[*m.session], m.record});
    }
  }
}

std::vector<pf::Table> LoopbackPeer::answers(const std::string& name) const {
  std::vector<pf::Table> out;
  for (const Push& answer : answers_) {
    if (answer.name == name) out.push_back(answer.record);
  }
  return out;
}

std::vector<pf::Table> LoopbackPeer::pushes(const std::string& name) const {
  std::vector<pf::Table> out;
  for (const Push& push : pushes_) {
    if (push.name == name) out.push_back(push.record);
  }
  return out;
}

}  // namespace testsupport
