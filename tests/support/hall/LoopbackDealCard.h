#pragma once
#include <optional>
#include <string>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's deal test on a loopback server: "test_deal_card" {uid, id, hallId} is answered
// with the deal of the numbered model {id, name, cards}; the ids asked for are kept in order.
class LoopbackDealCard {
 public:
  explicit LoopbackDealCard(LoopbackGameServer& server);

  const std::vector<int>& getAskedIds() const { return askedIds_; }
  const std::vector<int>& getAskedHalls() const { return askedHalls_; }
  // The tiles of the model of an id: a hand of 14 that depends on the id.
  static std::vector<int> cardsOf(int id);
  // The model of this id is answered with the result code alone.
  void answerBare(int id) { bareId_ = id; }

 private:
  pf::Table answer(const LoopbackGameServer::Received& request);

  std::vector<int> askedIds_;
  std::vector<int> askedHalls_;
  std::optional<int> bareId_;
};

}  // namespace testsupport
