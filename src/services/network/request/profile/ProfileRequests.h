#pragma once
#include <any>

#include "services/models/achievement/AchievementData.h"
#include "services/models/item/AwardData.h"
#include "services/models/task/TaskData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The achievement, task and VIP day-gift messages. Each class sends under its message constant
// unless the creator names another message; answers are handed on as they are unless a class says
// otherwise.
namespace mj {

// Takes an achievement's award: uid, id. The answer is an AwardDataPtr, nothing without items.
class RequestAchievementAward : public NamedRequest<REQUEST_ACHIEVEMENT_AWARD> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Asks for the achievements: uid. The answer is a std::vector<AchievementDataPtr>, nothing for
// none.
class RequestAchievementInfo : public NamedRequest<REQUEST_ACHIEVEMENT_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override {
    return answerList<AchievementData>(answer, "achievements");
  }
};

// Takes every task award due: uid.
class RequestAllTaskAward : public NamedRequest<REQUEST_ALL_TASK_AWARD> {
 public:
  using NamedRequest::NamedRequest;
};

// Takes a task's award: uid, id. The answer is an AwardDataPtr, nothing without items.
class RequestTaskAward : public NamedRequest<REQUEST_TASK_AWARD> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Asks for the daily tasks: uid. The answer is a std::vector<TaskDataPtr>, nothing for none.
class RequestTaskInfo : public NamedRequest<REQUEST_TASK_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override {
    return answerList<TaskData>(answer, "tasks");
  }
};

// Takes the VIP day gift: uid. The answer is an AwardDataPtr, nothing without items.
class RequestGetVipDayGift : public NamedRequest<REQUEST_GET_VIP_DAY_GIFT> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

// Asks for the VIP day gift: uid.
class RequestVipDayGiftInfo : public NamedRequest<REQUEST_VIP_DAY_GIFT_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
