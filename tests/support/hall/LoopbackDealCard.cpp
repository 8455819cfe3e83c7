/*
 * Answers the deal test with a hand computed from the model id, and notes the id and hall of each
 * request before answering, so both lists stay index-aligned.
 */
#include "support/hall/LoopbackDealCard.h"

#include "platform/base/TableReader.h"

namespace testsupport {

LoopbackDealCard::LoopbackDealCard(LoopbackGameServer& server) {
  server.setAnswerer("test_deal_card", [this](const LoopbackGameServer::Received& r) { return answer(r); });
}

std::vector<int> LoopbackDealCard::cardsOf(int id) {
  // Thirteen orphans for model 1, else a run of characters shifted by the id.
  if (id == 1) return {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 1};
  // The second modulo keeps negative ids in 0..6: -1 gives -1, then 6. The run's highest tile, 3 +
  // shift, thus stays at 9 or below.
  const int shift = ((id % 7) + 7) % 7;
  return {1 + shift, 1 + shift, 1 + shift, 2 + shift, 2 + shift, 2 + shift, 3 + shift,
          3 + shift, 3 + shift, 10, 11, 12, 28, 28};
}

pf::Table LoopbackDealCard::answer(const LoopbackGameServer::Received& request) {
  const int id = pf::TableReader::fieldOr(request.record, "id", 0);
  askedIds_.push_back(id);
  askedHalls_.push_back(pf::TableReader::fieldOr(request.record, "hallId", 0));
  if (bareId_ == id) return {{"code", 200}};
  return {{"code", 200}, {"id", id}, {"name", "model" + std::to_string(id)}, {"cards", cardsOf(id)}};
}

}  // namespace testsupport
