#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A TCP listener on loopback addresses with an OS-chosen port, driven by the test through poll():
// it accepts, reads what has arrived and writes what is queued. Nothing blocks except the short
// wait poll() is given.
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

  // Every address listens on the same port; the first chooses it.
  explicit LoopbackTcpServer(std::vector<std::string> addresses = {"127.0.0.1"});
  ~LoopbackTcpServer();
  LoopbackTcpServer(const LoopbackTcpServer&) = delete;
  LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

  int port() const { return port_; }
  void poll(int waitMs = 1);

  // Connection ids in order of arrival.
  std::vector<int> connections() const;
  Connection* connection(int id);
  int latest() const { return connections_.empty() ? -1 : connections_.rbegin()->first; }

  // Queues bytes and writes them as one write() where the socket takes them.
  void send(int id, std::string_view bytes);
  // Closes once the queued bytes are written.
  void close(int id);
  // Stops accepting: later connects are refused.
  void stopListening();

 private:
  void acceptAll();
  void readFrom(Connection& c);
  void writeTo(Connection& c);
  void shut(Connection& c);

  int port_ = 0;
  std::vector<std::pair<int, std::string>> listeners_;  // fd, address
  std::map<int, Connection> connections_;
  int nextId_ = 1;
};

}  // namespace testsupport
