#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A TCP listener on loopback addresses, on a given port or one the system chooses, driven by the
// test through poll(): it accepts, reads what has arrived and writes what is queued. Nothing blocks
// except the short wait poll() is given. A connection that has closed is kept until the next poll,
// so that its owner takes what it had read, and then removed with its buffers: a server that runs
// for hours keeps only its open connections.
class LoopbackTcpServer {
 public:
  struct Connection {
    int fd = -1;
    std::string localAddress;  // which of the listening addresses took it
    std::string input;         // bytes received and not yet taken
    std::string output;        // bytes queued and not yet written
    bool open = true;
    bool closeWhenDrained = false;
  };

  // Every address listens on the same port: the one given, or (0) one the system chooses for the
  // first address.
  explicit LoopbackTcpServer(std::vector<std::string> addresses = {"127.0.0.1"}, int port = 0);
  ~LoopbackTcpServer();
  LoopbackTcpServer(const LoopbackTcpServer&) = delete;
  LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

  int port() const { return port_; }
  void poll(int waitMs = 1);

  // The ids of the connections kept, in order of arrival.
  std::vector<int> connections() const;
  // None for a connection closed before the last poll.
  Connection* connection(int id);
  // The connection accepted last, closed or not; -1 before the first.
  int latest() const { return nextId_ - 1 > 0 ? nextId_ - 1 : -1; }
  // Every connection accepted since the start.
  std::size_t acceptedCount() const { return static_cast<std::size_t>(nextId_ - 1); }

  // Queues bytes and writes them as one write() where the socket takes them.
  void send(int id, std::string_view bytes);
  // Closes once the queued bytes are written.
  void close(int id);
  // Stops accepting: later connects are refused.
  void stopListening();

  // Ends a connection at once, as a socket destroyed under a live server: the peer reads a reset.
  void drop(int id);
  // Ends as a process that quits: no more listening, every connection closed.
  void stop();
  // Listens again on the same port.
  void listen();
  // A server that stands still, as a stopped process: nothing is accepted, read or written until
  // it resumes; the system keeps what arrives meanwhile.
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }

 private:
  void acceptAll();
  void removeClosed();
  void readFrom(Connection& c);
  void writeTo(Connection& c);
  void shut(Connection& c);

  std::vector<std::string> addresses_;
  int port_ = 0;
  bool paused_ = false;
  std::vector<std::pair<int, std::string>> listeners_;  // fd, address
  std::map<int, Connection> connections_;
  int nextId_ = 1;
};

}  // namespace testsupport
