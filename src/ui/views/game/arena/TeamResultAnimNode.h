#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/LayoutAnimNode.h"
#include "ui/views/game/arena/GroupMemberHeadNode.h"

namespace mj {

// The full-screen team result of an arena game: the layout's "root_node" centred on the design
// height, the three members' heads in the slots "head1_image".."head3_image", the result sound,
// and the timeline from frame 0 to 65. The win and the loss differ only in layout file and sound.
// A layout without its root node or timeline ends at once, so the table is never locked.
class TeamResultAnimNode : public LayoutAnimNode {
 public:
  static constexpr const char* kRootNodeName = "root_node";
  static constexpr const char* kAtlas = "texture/arena_team_result.plist";
  static constexpr int kLastFrame = 65;
  static constexpr float kDesignHeight = 640;
  static constexpr float kHeadScale = 0.85f;
  static constexpr int kNicknameWidth = 90;

  TeamResultAnimNode(const std::string& layoutFile, std::string sound, ArenaMemberDataArr members);

  const ArenaMemberDataArr& getData() const { return members_; }
  // The sound's file without the suffix ("sound/p_win.").
  const std::string& getSound() const { return sound_; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  // The heads put in, by slot; none where the layout lacks the slot or there is no member.
  const std::vector<GroupMemberHeadNodePtr>& getHeads() const { return heads_; }

  static std::string headSlotName(int number) { return "head" + std::to_string(number) + "_image"; }

 protected:
  bool prepareLayout(pf::Node& root) override;
  void onTimelineStart() override;

 private:
  void addHeads();

  std::string sound_;
  ArenaMemberDataArr members_;
  pf::NodePtr rootNode_;
  std::vector<GroupMemberHeadNodePtr> heads_;
};

}  // namespace mj
