#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's pay record on a loopback server: answers "shopping_get_pay_record" with the
// purchases of the asking uid ({id, count, lastPayTime} per goods), or with another result code
// and no list when a test asks for a failure.
class LoopbackPayRecord {
 public:
  explicit LoopbackPayRecord(LoopbackGameServer& server);

  // One more purchase of the goods by the player, at that server time.
  void addPurchase(std::int64_t uid, int goodsId, std::int64_t time);
  // Answers with this code from now on (200 answers with the list).
  void setCode(int code) { code_ = code; }

 private:
  pf::Table answerFor(const LoopbackGameServer::Received& request) const;

  struct Entry {
    int id = 0;
    int count = 0;
    std::int64_t lastPayTime = 0;
  };
  std::map<std::int64_t, std::vector<Entry>> purchases_;
  int code_ = 200;
};

}  // namespace testsupport
