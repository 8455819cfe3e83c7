#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's online relief on a loopback server: a day's offer per uid (the gold amounts
// with the VIP bonus included, the positions shown in the unopened boxes, the reliefs allowed and
// taken, the bonus per cent and the position the next relief pays). It answers
// "user_get_relief_info" with the asking uid's offer (RELIEF_USE_UP once all are taken),
// "user_get_relief_award" by paying the amount at the offer's position (RELIEF_USE_UP when none is
// left), and pushes the offer as the relief fields of "on_user_system_info".
class LoopbackRelief {
 public:
  static constexpr int kUseUp = 2013;

  struct Offer {
    std::vector<std::int64_t> relief{3000, 5000, 8000};
    std::vector<int> show{1, 3};
    int maxAwardTimes = 3;
    int didAwardTimes = 0;
    int goldPer = 0;
    int index = 2;
  };

  explicit LoopbackRelief(LoopbackGameServer& server);

  void setOffer(std::int64_t uid, Offer offer) { offers_[uid] = std::move(offer); }
  const Offer& offerOf(std::int64_t uid) { return offers_[uid]; }
  // Called with the uid and the gold of each paid relief: the server's own balance.
  void setOnPaid(std::function<void(std::int64_t, std::int64_t)> onPaid) { onPaid_ = std::move(onPaid); }
  // The relief fields of the system information, to one connection, with other fields of it.
  void pushSystemInfo(int connection, std::int64_t uid, const pf::Table& others = pf::Table::object());

 private:
  pf::Table infoFor(const LoopbackGameServer::Received& request);
  pf::Table awardFor(const LoopbackGameServer::Received& request);
  static pf::Table list(const std::vector<std::int64_t>& values);

  LoopbackGameServer& server_;
  std::map<std::int64_t, Offer> offers_;
  std::function<void(std::int64_t, std::int64_t)> onPaid_;
};

}  // namespace testsupport
