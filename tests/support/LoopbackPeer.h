#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/sproto/SprotoHost.h"

namespace testsupport {

// A second player's device on the loopback game server, for a test process that runs the client
// once: it speaks the client's wire as the client does, on sockets of its own. It registers its
// device with a signed post to the login server, connects to the gate the answer names,
// authenticates with the account's token and then sends requests and keeps their answers and every
// push. Nothing blocks: the test calls poll() between the frames that let the server work.
class LoopbackPeer {
 public:
  struct Push {
    std::string name;
    pf::Table record;
  };

  LoopbackPeer(int loginPort, std::string salt);
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  // Posts the registration of this device; the answer (the account) comes through poll().
  void registerDevice(const std::string& device);
  const std::optional<pf::Table>& account() const { return account_; }
  std::int64_t uid() const;
  // Connects to the account's gate and sends the token's authentication.
  void connect();
  // Closes the game socket, as a device that loses its network; connect() comes back.
  void disconnect();
  // Sends a request on the game socket; its answer is kept under its name.
  void send(const std::string& name, const pf::Table& record);
  // Posts a request to the HTTP side as the client posts its statistics; its answer is not read.
  void post(const std::string& name, const pf::Table& record);
  // Reads what has arrived; false once a socket failed.
  bool poll();

  // The answers of a name in order, and the pushes of a name in order.
  std::vector<pf::Table> answers(const std::string& name) const;
  std::vector<pf::Table> pushes(const std::string& name) const;

 private:
  // Posts the named request, signed, on a connection of its own, which it returns.
  int postPackage(const std::string& name, const pf::Table& record);
  void readHttp();
  void readGame();
  void takeFrames();

  int loginPort_;
  std::string salt_;
  pf::SprotoHost httpHost_;
  pf::SprotoHost socketHost_;
  int httpFd_ = -1;
  std::string httpInput_;
  int gameFd_ = -1;
  std::vector<int> postFds_;
  std::string gameInput_;
  std::int64_t session_ = 0;
  std::map<std::int64_t, std::string> sessionNames_;
  std::optional<pf::Table> account_;
  std::vector<Push> answers_;
  std::vector<Push> pushes_;
  bool failed_ = false;
};

}  // namespace testsupport
