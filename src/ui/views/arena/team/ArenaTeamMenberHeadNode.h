#pragma once
#include <memory>

#include "ui/views/public/HeadButtonNode.h"

namespace mj {

// A team member's avatar: the photo clipped to a circle under the frame "#arena_pp_head_frame.png";
// it takes no taps. Greying and hiding touch the photo only, the frame stays.
class ArenaTeamMenberHeadNode : public HeadButtonNode {
 public:
  static constexpr float kSide = 110;
  static constexpr const char* kFrameImage = "#arena_pp_head_frame.png";

  explicit ArenaTeamMenberHeadNode(const pf::Table& params = pf::Table::object());

  void setGrayIcon(bool gray);
  void hideHeadImage();
  void showHeadImage();

 protected:
  pf::Size getSize() const override { return pf::Size(kSide, kSide); }
  pf::NodePtr getMarkSprite() override;
  pf::NodePtr getFrameSprite() override;
};

using ArenaTeamMenberHeadNodePtr = std::shared_ptr<ArenaTeamMenberHeadNode>;

}  // namespace mj
