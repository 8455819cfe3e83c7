/*
 * Lays out one match table as a row of four member nodes and fills them from a row of member data.
 * The nodes are built once and reused by each reload.
 */
#include "ui/views/game/arena/MatchGroupNode.h"

#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

// The opponents stand 120 apart. The versus mark at -115 is midway between the team-mate at -205
// and the first opponent at -25.
constexpr float kSlotX[MatchGroupNode::kSlots] = {-205, -25, 95, 215};
constexpr float kVersusX = -115;
constexpr float kMemberY = 12;
constexpr float kPanelWidth = 124;
constexpr float kVersusScale = 0.7f;

}  // namespace

std::shared_ptr<MatchGroupNode> MatchGroupNode::create() {
  auto node = std::make_shared<MatchGroupNode>();
  node->initLayout();
  return node;
}

void MatchGroupNode::initLayout() {
  setContentSize(pf::Size(kWidth, kHeight));
  auto row = pf::Scale9Sprite::create(kRowImage);
  row->setPreferredSize(pf::Size(kWidth, kHeight));
  addChild(row, 0);
  auto panel = pf::Scale9Sprite::create(kPanelImage);
  // Centred on the team-mate's slot, the panel runs from -267 to -143, just inside the row's left
  // edge at -270.
  panel->setPreferredSize(pf::Size(kPanelWidth, kHeight - 8));
  panel->setPosition(kSlotX[0], 0);
  addChild(panel, 1);
  for (int i = 0; i < kSlots; ++i) {
    members_[static_cast<std::size_t>(i)] = MatchGroupMemberNode::create();
    members_[static_cast<std::size_t>(i)]->setPosition(kSlotX[i], kMemberY);
    addChild(members_[static_cast<std::size_t>(i)], 2);
  }
  versus_ = pf::Sprite::create(kVersusFrame);
  versus_->setScale(kVersusScale);
  versus_->setPosition(kVersusX, kMemberY);
  addChild(versus_, 3);
}

void MatchGroupNode::reloadView(const GameArenaManager::Row& row) {
  // The loop stops at the shorter of the two, so a short row is accepted and surplus members are
  // ignored.
  for (std::size_t i = 0; i < members_.size() && i < row.size(); ++i) {
    if (row[i]) members_[i]->reloadView(row[i]);
  }
}

}  // namespace mj
