#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's red-envelope accounts on a loopback server, per uid: the balance in fen, the
// withdrawals, the envelope code and the WeChat binding. It answers "red_get_info" with the asking
// uid's account, "red_get_record" with the gains of the ticker strictly after the asked time, and
// "red_recycle" by exchanging the whole balance for the pack of the asked level when the balance
// lies in its band (whole fen), else kOutOfBand. setCode makes every answer fail with that code.
class LoopbackRedEnvelopes {
 public:
  static constexpr int kOutOfBand = 2301;

  struct Withdrawal {
    std::int64_t time = 0;
    std::int64_t red = 0;
    int status = 0;
  };
  struct Account {
    std::int64_t red = 0;
    std::vector<Withdrawal> withdrawals{};
    std::string code = "8866";
    bool bindWx = false;
  };
  struct Gain {
    std::string nickname;
    std::int64_t red = 0;
    std::int64_t time = 0;
  };

  explicit LoopbackRedEnvelopes(LoopbackGameServer& server);

  void setAccount(std::int64_t uid, Account account) { accounts_[uid] = std::move(account); }
  const Account& accountOf(std::int64_t uid) { return accounts_[uid]; }
  void addGain(Gain gain) { gains_.push_back(std::move(gain)); }
  void setCode(int code) { code_ = code; }

 private:
  pf::Table infoFor(const LoopbackGameServer::Received& request);
  pf::Table recordFor(const LoopbackGameServer::Received& request) const;
  pf::Table recycleFor(const LoopbackGameServer::Received& request);

  std::map<std::int64_t, Account> accounts_;
  std::vector<Gain> gains_;
  int code_ = 200;
};

}  // namespace testsupport
