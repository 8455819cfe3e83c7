/*
 * Creates the member places once and hands each reload's members to them by index, so the nodes
 * survive changes of the team.
 */
#include "ui/views/arena/team/ArenaTeamMembersPanel.h"

#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kSlotSpacing = 215;

}  // namespace

ArenaTeamMembersPanel::ArenaTeamMembersPanel(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setScale(kShownScale);
  auto background = pf::Sprite::create(kBackgroundImage);
  background->setPosition(kWidth / 2, kHeight / 2);
  addChild(background, 0);
  for (int i = 0; i < kSlotCount; ++i) {
    slots_[i] = NodeBase::create<ArenaTeamMemberNode>();
    // Index 1 sits in the middle, so the centres are 330 - 215 = 115, 330 and 545; the formula
    // centres exactly three places.
    slots_[i]->setPosition(kWidth / 2 + (i - 1) * kSlotSpacing, kHeight / 2);
    // Drawn through the panel's scale the texts would stand far smaller than every other text.
    for (const auto& label : {slots_[i]->getNameLabel(), slots_[i]->getCityLabel()}) label->setScale(1 / kShownScale);
    addChild(slots_[i], 1);
  }
}

void ArenaTeamMembersPanel::reloadView(const ArenaMemberDataArr* members) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Places without a member are reloaded with none, which clears a member who has left.
    slots_[i]->reloadView(members && i < members->size() ? (*members)[i] : nullptr);
  }
}

}  // namespace mj
