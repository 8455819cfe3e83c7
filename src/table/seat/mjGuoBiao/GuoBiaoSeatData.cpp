/*
 * Supplies the shared round logic with its national-standard parts: the deal, tile ids, points,
 * win analysis, hands and settlement. The objects are handed back as base types, so code that uses
 * them through the base round need not know the variant.
 */
#include "table/seat/mjGuoBiao/GuoBiaoSeatData.h"

#include "rules/mahjongLogic/GuoBiaoCardIdConfig.h"
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "services/utils/Log.h"

namespace mj {

// Builds a new manager on each call, so state kept in one does not carry over to the next.
std::shared_ptr<DealCardManager> GuoBiaoSeatData::getDealCardManager() const {
  return std::make_shared<GuoBiaoDealCardManager>();
}

std::vector<int> GuoBiaoSeatData::getClassCardIds() { return {GuoBiaoCardIdConfig.begin(), GuoBiaoCardIdConfig.end()}; }

std::shared_ptr<PointDataBase> GuoBiaoSeatData::createPointData(int id) { return GuoBiaoPointDataBase::create(id); }

std::shared_ptr<MjData> GuoBiaoSeatData::newMjData(int winnerUid, std::optional<int> fromUid, CardDataPtr winCard,
                                                   int winAction) const {
  return MjData::createWithSeatData<GuoBiaoMjData>(getRoundSource(), winnerUid, fromUid, std::move(winCard),
                                                   winAction);
}

std::shared_ptr<SeatPlayerCardsData> GuoBiaoSeatData::newPlayerCardsData(const pf::Table& table) const {
  const auto checked = GuoBiaoSeatPlayerCardsData::read(table);
  std::shared_ptr<SeatPlayerCardsData> cards = checked.valueOr(nullptr);
  // A refused table is logged with its reason and gives null, so the caller must be ready for a
  // missing hand.
  if (!cards) printInfo("GuoBiaoSeatData: a hand table is refused: %s", checked.error().c_str());
  return cards;
}

std::shared_ptr<SeatLocalSettleData> GuoBiaoSeatData::newSeatLocalSettleData() const {
  return GuoBiaoSeatLocalSettleData::createWithSeatData(this);
}

std::map<int, int> GuoBiaoSeatData::ai_disabelDrawCardCountMap(
    const std::shared_ptr<SeatPlayerCardsData>& drawer) const {
  return dealModelBarredMap(drawer, true);
}

}  // namespace mj
