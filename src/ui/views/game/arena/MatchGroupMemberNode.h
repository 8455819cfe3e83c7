#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/game/arena/GroupMemberHeadNode.h"

namespace mj {

// One player on the team-formed screen: his head with the nickname bar, and his city below.
// Centred on its origin.
class MatchGroupMemberNode : public NodeBase {
 public:
  static constexpr int kNicknameWidth = 90;
  static constexpr float kCityY = -62;
  static constexpr const char* kUnknownCity = "未知";

  static std::shared_ptr<MatchGroupMemberNode> create();

  // Sex 0, no picture and an empty nickname when the member lacks them; "未知" without a city.
  void reloadView(const ArenaMemberDataPtr& member);

  const ArenaMemberDataPtr& getData() const { return data_; }
  const GroupMemberHeadNodePtr& getHeadNode() const { return head_; }
  const pf::LabelPtr& getCityLabel() const { return city_; }

 private:
  void initLayout();

  ArenaMemberDataPtr data_;
  GroupMemberHeadNodePtr head_;
  pf::LabelPtr city_;
};

using MatchGroupMemberNodePtr = std::shared_ptr<MatchGroupMemberNode>;

}  // namespace mj
