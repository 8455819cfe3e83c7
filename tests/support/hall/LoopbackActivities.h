#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's activity centre and table chest on a loopback server. It answers
// "user_get_activity_list" with the activities set here; "user_question" once per uid (then
// QUESTION_ALREAY_SUBMIT) with a gold award; "user_exchange_code" with the award of a known code
// (EXCHANGE_CODE_USED for a used one); "user_get_activity_award" with the award set for the
// activity, whatever items were sent; "user_get_newbie_gift_info" with the uid's status rows and,
// when its version is above the one sent, the newer day table; "user_get_newbie_gift" by taking that
// day; "activity_tcp_get_zhaoshangcard_status" with the bank-card status; "treasure_info" with the
// uid's chest progress and "treasure_award" (over HTTP) with the chest's award, starting the
// progress again.
class LoopbackActivities {
 public:
  static constexpr int kAlreadySubmitted = 2012;
  static constexpr int kCodeUsed = 2005;

  explicit LoopbackActivities(LoopbackGameServer& server);

  void setActivities(pf::Table rows) { activities_ = std::move(rows); }
  void setActivityAward(int aid, pf::Table items) { activityAwards_[aid] = std::move(items); }
  void setCode(const std::string& code, pf::Table items) { codes_[code] = std::move(items); }
  // A code always answered with that refusal (an expired code, one of a kind already used).
  void setRefusedCode(const std::string& code, int result) { refusedCodes_[code] = result; }
  void setNewbieStatus(std::int64_t uid, pf::Table rows) { newbieStatus_[uid] = std::move(rows); }
  void setNewbieConfig(int ver, pf::Table list) { newbieConfig_ = {{"ver", ver}, {"list", std::move(list)}}; }
  void setCardStatus(int status) { cardStatus_ = status; }
  void setTreasure(std::int64_t uid, pf::Table progress) { treasure_[uid] = std::move(progress); }
  void setTreasureAward(pf::Table items) { treasureAward_ = std::move(items); }

 private:
  pf::Table question(const LoopbackGameServer::Received& request);
  pf::Table exchange(const LoopbackGameServer::Received& request);
  pf::Table newbieInfo(const LoopbackGameServer::Received& request);
  pf::Table newbieGift(const LoopbackGameServer::Received& request);
  pf::Table treasureInfo(const LoopbackGameServer::Received& request);
  pf::Table treasureAward(const LoopbackGameServer::Received& request);

  pf::Table activities_ = pf::Table::array();
  std::map<int, pf::Table> activityAwards_;
  std::map<std::string, pf::Table> codes_;
  std::set<std::string> usedCodes_;
  std::map<std::string, int> refusedCodes_;
  std::set<std::int64_t> answered_;
  std::map<std::int64_t, pf::Table> newbieStatus_;
  pf::Table newbieConfig_;
  int cardStatus_ = 0;
  std::map<std::int64_t, pf::Table> treasure_;
  pf::Table treasureAward_ = pf::Table::array({{{"id", 101}, {"count", 500}}});
};

}  // namespace testsupport
