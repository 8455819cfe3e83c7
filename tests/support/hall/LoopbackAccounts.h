#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Table.h"
#include "support/hall/LoopbackAccountFile.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackProfile.h"

namespace testsupport {

// The login server's accounts on the loopback game server: every device gets a player of its own.
// A registration names its device by the id the client sends (its uuid, else its udid): a device
// new to the server gets the next uid, from the first one given up, and a password of its own; a
// known device gets its own player again (answered as already registered). A login with a uid and
// its password is answered with that account; any other login is refused with the wrong-password
// code, upon which the client registers its device. Every answer gives a new token, and the game
// socket takes only the last token given to the uid: a client that comes with another is closed
// and logs in again. The answers carry the fields of the template given (the gate's address and
// ports, the server time...) with the account's.
//
// Kept in a file (keepIn), the accounts outlive the server: the file holds digests, so a known
// device that registers again after a restart gets a new password.
class LoopbackAccounts {
 public:
  struct Account {
    std::int64_t uid = 0;
    std::string device;
    // The password and token given by this server run; empty for an account read from the file
    // until it is given new ones.
    std::string password;
    std::string token;
    std::string passwordDigest;
    std::string tokenDigest;
  };

  // The largest uid the hall gives a new player; a kept account may have a larger one, whole.
  static constexpr std::int64_t kLastUid = 2147483647;

  LoopbackAccounts(LoopbackGameServer& server, pf::Table answer, std::int64_t firstUid);

  // Reads the accounts kept in the file, and writes them there after every change from now on.
  // The number read. A file with rows that cannot be trusted keeps its good rows: it is set aside
  // under another name, the console says which rows were refused and where the file went, and the
  // good rows are written anew. The reason when the file is no list of players at all (then it is
  // set aside the same way and the accounts start afresh).
  pf::Result<std::size_t> keepIn(const std::filesystem::path& file);
  // Called for each new player before his registration is answered, so that his world is ready
  // when he comes in.
  void onNewPlayer(std::function<void(const Account&)> welcome) { welcome_ = std::move(welcome); }
  // The server's clock, whose time every answer carries as its sysTime (none: the template's).
  void setServerTime(std::function<std::int64_t()> now) { serverTime_ = std::move(now); }
  // The players in the order they came; the account of a uid or of a device.
  std::vector<std::int64_t> uids() const;
  const Account* accountOf(std::int64_t uid) const;
  const Account* accountOfDevice(const std::string& device) const;
  // Makes the device's player as a registration would (a test's scripted player).
  const Account& playerOf(const std::string& device);
  // Whether the token is the last one given to the uid.
  bool admits(std::int64_t uid, const std::string& token) const;
  // Whether the password is the uid's; a new one for him.
  bool isPassword(std::int64_t uid, const std::string& password) const;
  void changePassword(std::int64_t uid, const std::string& password);
  // The passwords as the profile's password request checks and changes them.
  LoopbackProfile::PasswordBook passwordBook();

 private:
  pf::Table answerRegister(const LoopbackGameServer::Received& request);
  pf::Table answerLogin(const LoopbackGameServer::Received& request);
  // The account's answer with a new token (and a new password when only its digest is known).
  pf::Table answerFor(Account& account, int code);
  void save() const;

  pf::Table template_;
  std::int64_t nextUid_;
  std::map<std::int64_t, Account> accounts_;
  std::map<std::string, std::int64_t> devices_;
  std::function<void(const Account&)> welcome_;
  std::function<std::int64_t()> serverTime_;
  std::optional<LoopbackAccountFile> file_;
  std::shared_ptr<const LoopbackGameServer::Authenticator> authenticator_;
};

}  // namespace testsupport
