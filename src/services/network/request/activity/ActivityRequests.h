#pragma once
#include <any>

#include "services/models/activity/ActivityData.h"
#include "services/models/item/AwardData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The activity, redeem-code, newbie-gift and treasure-chest messages. The two treasure classes go
// over HTTP to the game server; the others over the socket. Each class sends under its message
// constant unless the creator names another message; answers are handed on as they are unless a
// class says otherwise.
namespace mj {

// Asks for the activities: uid. The answer is a std::vector<ActivityDataPtr>, nothing for none.
class RequestActivityList : public NamedRequest<REQUEST_ACTIVITY_LIST> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override {
    return answerList<ActivityData>(answer, "activitys");
  }
};

// Sends the questionnaire: uid, answers, no. The answer is an AwardDataPtr, nothing without items.
class RequestCommitAnswers : public NamedRequest<REQUEST_COMMIT_ANSWERS> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Redeems a code: uid, code. The answer is an AwardDataPtr, nothing without items.
class RequestExchangeCode : public NamedRequest<REQUEST_EXCHANGE_CODE> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Takes an activity's award: uid, aid, items. The answer is an AwardDataPtr, nothing without items.
class RequestGetActivityAward : public NamedRequest<REQUEST_GET_ACTIVITY_AWARD> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Takes a newbie gift: uid, index, ver (the gift configuration version held).
class RequestGetNewbieGift : public NamedRequest<REQUEST_GET_NEWBIE_GIFT> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the newbie gift: uid, ver.
class RequestNewbieGiftInfo : public NamedRequest<REQUEST_GET_NEWBIE_GIFT_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Opens the treasure chest of a gold room: uid, hall, room. The answer is an AwardDataPtr, nothing
// without items.
class RequestTreasureAward : public NamedRequest<REQUEST_TREASURE_AWARD> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Asks for the bank-card promotion's status: uid.
class RequestZhaoShangCardStatus : public NamedRequest<REQUEST_ZHAO_SHANG_CARD_STATUS> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the treasure chest's progress: uid. The answer is the bare `progress` value, nothing
// without one.
class RequestTreasureInfo : public NamedRequest<REQUEST_TREASURE_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerField(answer, "progress"); }
};

}  // namespace mj
