/*
 * Turns one pattern payment into a settlement row and later folds equal rows together. Creation
 * checks its inputs first, then derives points and gold from the pattern, the room's base and the
 * number of counterparties. Folding relies on isSameAs being true before addOne is called.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiLocalSettlePlayerShowData.h"

#include "services/models/room/RoomData.h"
#include "table/seat/SeatData.h"
#include "services/utils/Log.h"

namespace mj {

namespace {


// Kongs a seat pays for are shown from the payer's side.
std::string payerName(int pointId, const std::string& name) {
  return pointId >= 2022 && pointId <= 2024 ? "被" + name : name;
}

}  // namespace

std::shared_ptr<GuiYangZhuoJiLocalSettlePlayerShowData> GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(
    const SeatData* round, int uid, int pointId, const std::vector<int>& fromUids, bool receives) {
  if (!round) {
    printInfo("GuiYangZhuoJiLocalSettlePlayerShowData: no round");
    return nullptr;
  }
  auto point = GuiYangZhuoJiPointDataBase::create(pointId);
  if (uid == 0 || fromUids.empty() || !point) {
    printInfo("GuiYangZhuoJiLocalSettlePlayerShowData: uid %d, %d counterparties, pattern %d: no row", uid,
              static_cast<int>(fromUids.size()), pointId);
    return nullptr;
  }
  const RoomData* room = round->getRoomData();
  if (!room) return nullptr;
  auto row = std::make_shared<GuiYangZhuoJiLocalSettlePlayerShowData>();
  row->uid_ = uid;
  row->fromUids_ = fromUids;
  row->fromName_ = round->getFromListName(fromUids);
  row->status_ = receives;
  if (!receives) point->setName(payerName(pointId, point->getName()));
  const long long count = static_cast<long long>(fromUids.size());
  // The points stay positive in both directions and only the gold carries a sign: 2 points from
  // three counterparties at base 100 give 6 points and 600 gold, or -600 when paid.
  row->allPoint_ = point->getPoint() * count;
  row->deltaGold_ = room->getBase() * row->allPoint_ * (receives ? 1 : -1);
  row->pointData_ = std::move(point);
  return row;
}

// The uid is not compared, so rows must come from the same seat's list.
bool GuiYangZhuoJiLocalSettlePlayerShowData::isSameAs(const GuiYangZhuoJiLocalSettlePlayerShowData& row) const {
  return pointData_ && row.pointData_ && pointData_->getId() == row.pointData_->getId() &&
         fromName_ == row.fromName_ && status_ == row.status_;
}

void GuiYangZhuoJiLocalSettlePlayerShowData::addOne() {
  // The rows folded in are equal to this one, so the amounts grow by one row's worth.
  allPoint_ = allPoint_ * (num_ + 1) / num_;
  // Multiplying before dividing keeps the result exact: 600 for one row becomes 1200, then 1200 *
  // 3 / 2 = 1800.
  deltaGold_ = deltaGold_ * (num_ + 1) / num_;
  ++num_;
}

}  // namespace mj
