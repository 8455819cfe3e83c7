/*
 * Prepares a team result layout and plays its sound when the timeline starts. prepareLayout()
 * finds the root node, shifts it for the design height and has addHeads() fill the slots; without
 * a root node it returns false before touching the heads.
 */
#include "ui/views/game/arena/TeamResultAnimNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

namespace {
constexpr int kMemberSlots = 3;
}  // namespace

TeamResultAnimNode::TeamResultAnimNode(const std::string& layoutFile, std::string sound, ArenaMemberDataArr members)
    : LayoutAnimNode(layoutFile, kLastFrame), sound_(std::move(sound)), members_(std::move(members)) {
  // The layout's pictures come from the atlas, which must be there before the tree is built.
  KitAtlas::addPlist(kAtlas);
}

// A design height of 720 raises the root node by (720 - 640) / 2 = 40 points.
bool TeamResultAnimNode::prepareLayout(pf::Node& root) {
  root.setPosition(0, 0);
  rootNode_ = pf::LayoutReader::findChild(root, kRootNodeName);
  if (!rootNode_) return false;
  // The layout is drawn for 640 points; a taller design keeps it in the middle.
  rootNode_->setPositionY(rootNode_->getPositionY() + (float(displayTable.height) - kDesignHeight) / 2);
  addHeads();
  return true;
}

void TeamResultAnimNode::addHeads() {
  // Sized before the loop so heads_[i] is valid for each slot; slots left empty stay null.
  heads_.assign(kMemberSlots, nullptr);
  // Members count from 0 and slot names from 1, so members_[0] goes to "head1_image". A skipped
  // slot doesn't shift the later members.
  for (int i = 0; i < kMemberSlots && i < static_cast<int>(members_.size()); ++i) {
    const ArenaMemberDataPtr& member = members_[i];
    auto slot = pf::LayoutReader::findChild(*rootNode_, headSlotName(i + 1));
    if (!slot || !member) continue;
    auto head = GroupMemberHeadNode::create();
    head->setScale(kHeadScale);
    head->setSex(member->getSex());
    head->setIconUrl(member->getSmallIconUrl());
    head->setNickname(member->getNickname(), kNicknameWidth);
    head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The head is the slot's child, so half the slot's size is its centre.
    const pf::Size size = slot->getContentSize();
    head->setPosition(size.width / 2, size.height / 2);
    slot->addChild(head);
    heads_[i] = head;
  }
}

void TeamResultAnimNode::onTimelineStart() { gAudioMgr().playEffect(sound_ + kAudioFileSuffix); }

}  // namespace mj
