/*
 * Turns one settlement record into what a single player sees of it: a label, a multiple, a gold
 * change and the counterparts' names. Both create functions fill the shared fields through
 * fromRecord and differ in where the names come from, the live round or a uid-to-name map. The
 * label is worked out on the first request, from the points when there are any and otherwise from
 * the action, and is then kept in the view.
 */
#include "table/seat/mjSiChuan/SiChuanRealTimeSettlePlayerData.h"

#include <cstdio>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

namespace A = MjAction;

// A uid without a row in the record still gets a view, with status 0, gold change 0 and no
// counterpart list. The counterpart names are left empty for the caller to fill.
std::shared_ptr<SiChuanRealTimeSettlePlayerData> SiChuanRealTimeSettlePlayerData::fromRecord(
    const SiChuanRealTimeSettleData& record, int uid) {
  auto view = std::make_shared<SiChuanRealTimeSettlePlayerData>();
  view->uid_ = uid;
  view->fromUids_ = record.getFromUids(uid);
  view->action_ = record.getAction();
  view->status_ = record.getStatusWithUid(uid).value_or(0);
  view->deltaGold_ = record.getDeltaGoldWithUid(uid).value_or(0);
  view->allPoint_ = record.getAllPoint();
  view->isWinAction_ = record.getIsWinAction();
  for (int id : record.getPoints().value_or(std::vector<int>{})) {
    if (auto point = SiChuanPointDataBase::create(id)) view->pointDataArr_.push_back(point);
  }
  return view;
}

std::shared_ptr<SiChuanRealTimeSettlePlayerData> SiChuanRealTimeSettlePlayerData::createWithSeatData(
    const SeatData* round, const SiChuanRealTimeSettleData* record, std::optional<int> uid) {
  if (!round || !record || !uid) return nullptr;
  auto view = fromRecord(*record, *uid);
  view->fromName_ = round->getFromListName(view->fromUids_);
  return view;
}

std::shared_ptr<SiChuanRealTimeSettlePlayerData> SiChuanRealTimeSettlePlayerData::createWithTable(
    const SiChuanRealTimeSettleData* record, std::optional<int> uid, const std::map<int, std::string>* names) {
  if (!record || !uid || !names) return nullptr;
  auto view = fromRecord(*record, *uid);
  // Exactly three counterparts collapse into one fixed word; fewer are listed by name, and a uid
  // missing from the map is skipped without leaving a separator behind.
  if (view->fromUids_ && view->fromUids_->size() == 3) {
    view->fromName_ = "三家";
  } else if (view->fromUids_) {
    for (int from : *view->fromUids_) {
      auto it = names->find(from);
      if (it == names->end()) continue;
      if (!view->fromName_.empty()) view->fromName_ += "、";
      view->fromName_ += it->second;
    }
  }
  return view;
}

// Ids from SC_MANNER_ID_FLOOR up describe how the win came about, lower ids the hand; within
// either group the last name stays, while SC_GEN is counted. A receiver with a hand named 清一色, two
// SC_GEN and no manner gets "胡(清一色 2根)"; the payer's side reads "点炮(清一色 2根)".
std::string SiChuanRealTimeSettlePlayerData::patternLabel() const {
  std::string manner;
  std::string hand;
  int gens = 0;
  for (const auto& point : pointDataArr_) {
    if (point->getId() >= SC_MANNER_ID_FLOOR) {
      if (point->getId() == SC_GEN) {
        ++gens;
      } else {
        manner = point->getName();
      }
    } else {
      hand = point->getName();
    }
  }
  const bool receiver = status_ == kWinStatus;
  if (manner.empty()) {
    manner = receiver ? "胡" : "点炮";
  } else if (!receiver) {
    manner = "被" + manner;
  }
  if (hand.empty()) return manner;
  if (gens > 0) return manner + "(" + hand + " " + std::to_string(gens) + "根)";
  return manner + "(" + hand + ")";
}

const std::string& SiChuanRealTimeSettlePlayerData::getPointName() const {
  // The first result is kept, so status, action and points must be final before anyone asks for
  // the label.
  if (pointName_) return *pointName_;
  if (!pointDataArr_.empty()) {
    pointName_ = patternLabel();
    return *pointName_;
  }
  const bool receiver = status_ == kWinStatus;
  switch (action_) {
    case A::kChowGang:
    case A::kMingGang: pointName_ = receiver ? "刮风" : "被刮风"; break;
    case A::kAnGang: pointName_ = receiver ? "下雨" : "被下雨"; break;
    case A::kTuiShui: pointName_ = receiver ? "被退税" : "退税"; break;
    case A::kHuJiaoZhuanYi: pointName_ = receiver ? "被呼叫转移" : "呼叫转移"; break;
    case A::kChaHuaZhu: pointName_ = receiver ? "查花猪" : "被查花猪"; break;
    case A::kChaDaJiao: pointName_ = receiver ? "查大叫" : "被查大叫"; break;
    default: pointName_ = ""; break;
  }
  return *pointName_;
}

std::string SiChuanRealTimeSettlePlayerData::tostring() const {
  char buf[256];
  // A record without a multiple prints as 1. snprintf cuts text that does not fit the buffer,
  // which can split a multi-byte character.
  std::snprintf(buf, sizeof buf, "%s %d倍  %lld金币 %s", getPointName().c_str(), allPoint_ ? allPoint_ : 1, deltaGold_,
                fromName_.c_str());
  return buf;
}

}  // namespace mj
