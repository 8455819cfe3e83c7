#pragma once
#include <any>
#include <memory>

#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The pushes of the player's own account: marquee, bag, pay results, activities, achievements,
// tasks, titles and VIP points. Records are handed on as they arrive unless a class says otherwise.
namespace mj {

// Marquee texts to show. The model is the record, or an empty table when there is none.
class PublishMarqueeInfo : public NamedPublish<ON_SYS_MARQUEE_INFO> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// The bag's items changed.
class PublishUserItems : public NamedPublish<ON_USER_ITEMS> {
 public:
  using NamedPublish::NamedPublish;
};

// The result of a payment. Each push is handled 0.2 s after it arrived, so that the store's own
// answer to the pay call comes first; the model is an OrderDataPtr built from the record's `order`
// (none without one). Destroying the object drops the handlings still waiting.
class PublishOrder : public NamedPublish<ON_SHOP_ORDER> {
 public:
  static constexpr float kHandleDelay = 0.2f;

  using NamedPublish::NamedPublish;
  ~PublishOrder() override;
  void handleResponse(const BusPayload& payload) override;
  std::any responseData2Model(const pf::Table& data) override;
};

// An activity's count went up.
class PublishActivityAddCount : public NamedPublish<ON_ACTIVITY_ADD> {
 public:
  using NamedPublish::NamedPublish;
};

// An achievement changed.
class PublishAchievement : public NamedPublish<ON_USR_ACHIEVEMENT> {
 public:
  using NamedPublish::NamedPublish;
};

// A daily task changed.
class PublishTask : public NamedPublish<ON_USR_TASK> {
 public:
  using NamedPublish::NamedPublish;
};

// A title was earned.
class PublishTitle : public NamedPublish<ON_TITLE> {
 public:
  using NamedPublish::NamedPublish;
};

// The VIP points changed.
class PublishVipPointChange : public NamedPublish<ON_USR_VIP_POINT_CHANGE> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
