#pragma once
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/arena/team/ArenaTeamMenberHeadNode.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

// One member place of the team: the slot plate and the head plate always show; a member adds his
// photo (grey while he is not ready or not online), the name plate, his nickname and his city.
class ArenaTeamMemberNode : public NodeBase {
 public:
  static constexpr float kWidth = 200;
  static constexpr float kHeight = 250;
  static constexpr float kNameFontSize = 17;
  static constexpr float kCityFontSize = 15;
  static constexpr const char* kSlotImage = "#arena_pp_bg_01.png";
  static constexpr const char* kHeadBackgroundImage = "#arena_pp_head_bg.png";
  static constexpr const char* kNamePlateImage = "#public_name_bg_01.png";

  explicit ArenaTeamMemberNode(const pf::Table& params = pf::Table::object());

  // None empties the place.
  void reloadView(const ArenaMemberDataPtr& member);
  const ArenaMemberDataPtr& getData() const { return member_; }
  const ArenaTeamMenberHeadNodePtr& getHeadNode() const { return head_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getCityLabel() const { return cityLabel_; }
  const pf::SpritePtr& getNamePlate() const { return namePlate_; }

 private:
  void showMember(bool shown);

  ArenaMemberDataPtr member_;
  ArenaTeamMenberHeadNodePtr head_;
  pf::SpritePtr namePlate_;
  pf::LabelPtr nameLabel_;
  pf::LabelPtr cityLabel_;
};

using ArenaTeamMemberNodePtr = std::shared_ptr<ArenaTeamMemberNode>;

}  // namespace mj
