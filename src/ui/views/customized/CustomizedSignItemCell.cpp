/*
 * Shows one award as a button whose whole picture hangs on a single face node. create builds the
 * empty cell, resetData fills it and, when asked, startHop sets the face moving. The hop moves the
 * face and not the cell, so the place the grid gave the cell is never disturbed.
 */
#include "ui/views/customized/CustomizedSignItemCell.h"

#include "services/ManagerRegistry.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/item/ItemManager.h"
#include "ui/views/bag/BagDialogParts.h"
#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr float kItemY = 112;
constexpr float kNameY = 24;

pf::Color4B nameColour() {
  const pf::Color3B colour = CustomizedManager::getColor().value_or(pf::Color3B(0, 0, 0));
  return pf::Color4B(colour.r, colour.g, colour.b, 255);
}

}  // namespace

CustomizedSignItemCellPtr CustomizedSignItemCell::create() {
  auto cell = std::make_shared<CustomizedSignItemCell>();
  cell->build();
  return cell;
}

// The grid scrolls under its cells, so a cell lets drags through.
CustomizedSignItemCell::CustomizedSignItemCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

void CustomizedSignItemCell::build() {
  const pf::Size size(kWidth, kHeight);
  face_ = std::make_shared<pf::Node>();
  face_->setContentSize(size);
  face_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  face_->setPosition(kWidth / 2, kHeight / 2);
  // The kit's own default, so gold and diamonds show their packaged pictures until a download.
  itemNode_ = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
  itemNode_->setPosition(kWidth / 2, kItemY);
  // Hidden until resetData brings the first item, so an unfilled cell shows no item.
  itemNode_->setVisible(false);
  face_->addChild(itemNode_);
  nameLabel_ = BagDialogParts::label("", kNameSize, nameColour());
  nameLabel_->setPosition(kWidth / 2, kNameY);
  face_->addChild(nameLabel_, 1);
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(face_);
  // One node serves both states, so a press changes only the scale, to 1.05.
  setNormalBackground(face_);
  setOnBackground(face_);
  setOnScale(kPressedScale);
}

void CustomizedSignItemCell::resetData(const ItemDataPtr& item, int index, bool hop) {
  // Items are compared by pointer: a repeat call with the same object changes nothing, even when
  // its index or hop flag differs.
  if (!item || item == data_) return;
  data_ = item;
  itemNode_->resetData(item);
  itemNode_->setVisible(true);
  const ItemDataPtr row = gMgr().getItemManager()->getItemConfigDataWithID(item->getId());
  nameLabel_->setString(row ? row->getName() : std::string());
  // Stops a running hop and also one still waiting for its turn. The face may be in mid-air, and
  // since the hop uses relative moves it has to be centred again or the offset would stay.
  face_->stopAllActions();
  face_->setPosition(kWidth / 2, kHeight / 2);
  if (hop) startHop(index);
}

// Each half jump takes 0.8 / 2 / 2 = 0.2 s, so the four moves last 0.8 s and a full round with the
// rest 1.8 s. Each rise is undone by an equal fall, so the face does not drift over the rounds.
void CustomizedSignItemCell::startHop(int index) {
  const float half = kJumpTime / kJumps / 2;
  std::vector<pf::FiniteTimeActionPtr> steps;
  for (int jump = 0; jump < kJumps; ++jump) {
    steps.push_back(pf::EaseOut::create(pf::MoveBy::create(half, pf::Vec2(0, kJumpHeight)), 2));
    steps.push_back(pf::EaseIn::create(pf::MoveBy::create(half, pf::Vec2(0, -kJumpHeight)), 2));
  }
  steps.push_back(pf::DelayTime::create(kRestTime));
  auto hopping = pf::RepeatForever::create(pf::Sequence::create(std::move(steps)));
  // The first cell gets 0 and starts at once; the third waits 2 * 0.2 = 0.4 s.
  const float wait = (index - 1) * kHopStagger;
  if (wait <= 0) {
    face_->runAction(hopping);
    return;
  }
  // An endless action cannot be a step of a sequence, so a callback starts it after the wait. The
  // callback holds a raw pointer because it belongs to an action of the face itself, and a shared
  // one would keep the face alive.
  face_->runAction(pf::Sequence::create({pf::DelayTime::create(wait), pf::CallFunc::create([face = face_.get(), hopping] {
                                           face->runAction(hopping);
                                         })}));
}

}  // namespace mj
