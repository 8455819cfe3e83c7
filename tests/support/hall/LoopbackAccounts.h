#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The login server's accounts on the loopback game server: every device gets a player of its own.
// A registration names its device by the id the client sends (its uuid, else its udid): a device
// new to the server gets the next uid, from the first one given up, and a password and token of
// its own; a known device gets its own player again (answered as already registered). A login
// with a uid and its password is answered with that account; any other login is refused with the
// wrong-password code, upon which the client registers its device. The answers carry the fields
// of the template given (the gate's address and ports, the server time...) with the account's.
class LoopbackAccounts {
 public:
  struct Account {
    std::int64_t uid = 0;
    std::string device;
    std::string password;
    std::string token;
  };

  LoopbackAccounts(LoopbackGameServer& server, pf::Table answer, std::int64_t firstUid);

  // Called for each new player before his registration is answered, so that his world is ready
  // when he comes in.
  void onNewPlayer(std::function<void(const Account&)> welcome) { welcome_ = std::move(welcome); }
  // The players in the order they came; the account of a uid or of a device.
  std::vector<std::int64_t> uids() const;
  const Account* accountOf(std::int64_t uid) const;
  const Account* accountOfDevice(const std::string& device) const;
  // Makes the device's player as a registration would (a test's scripted player).
  const Account& playerOf(const std::string& device);

 private:
  pf::Table answerRegister(const LoopbackGameServer::Received& request);
  pf::Table answerLogin(const LoopbackGameServer::Received& request);
  pf::Table answerFor(const Account& account, int code) const;

  pf::Table template_;
  std::int64_t nextUid_;
  std::map<std::int64_t, Account> accounts_;
  std::map<std::string, std::int64_t> devices_;
  std::function<void(const Account&)> welcome_;
};

}  // namespace testsupport
