/*
 * Flies one suit symbol from the start place to the end place, scaling it on the way. isPlaying_
 * admits one flight at a time, from the call of playAnim until the symbol lands.
 */
#include "ui/views/game/mjSiChuan/SeatLackFlyAnimateNode.h"

#include "ui/views/game/table/SeatLackArt.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr int kSymbolZ = 90;

}  // namespace

std::shared_ptr<SeatLackFlyAnimateNode> SeatLackFlyAnimateNode::create(const Place& startPos, const Place& endPos) {
  return NodeBase::create<SeatLackFlyAnimateNode>(startPos, endPos);
}

SeatLackFlyAnimateNode::SeatLackFlyAnimateNode(const Place& startPos, const Place& endPos)
    : lackNodeStartPos_(startPos), lackNodeEndPos_(endPos) {}

void SeatLackFlyAnimateNode::playAnim(int suit, Done done) {
  if (isPlaying_) return;
  const auto image = SeatLackArt::bigSymbol(suit);
  // Returns before isPlaying_ is set, so a value without an image does not block the next flight.
  if (!image) return;
  isPlaying_ = true;
  auto symbol = pf::Sprite::create(*image);
  symbol->setPosition(lackNodeStartPos_.x, lackNodeStartPos_.y);
  symbol->setScale(lackNodeStartPos_.scale);
  addChild(symbol, kSymbolZ);
  const pf::Vec2 end(lackNodeEndPos_.x, lackNodeEndPos_.y);
  symbol->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kWait),
       pf::Spawn::create({pf::MoveTo::create(kFlight, end), pf::ScaleTo::create(kFlight, lackNodeEndPos_.scale)}),
       pf::CallFunc::create([this, done = std::move(done)] {
         // Cleared before the callback, so done may start another flight at once. It runs 0.7 s
         // after the start; the symbol stays 0.3 s longer and then removes itself.
         isPlaying_ = false;
         if (done) done(*this);
       }),
       pf::DelayTime::create(kLinger), pf::RemoveSelf::create()}));
}

}  // namespace mj
