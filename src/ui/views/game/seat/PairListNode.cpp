/*
 * Makes four meld views once from the side's records, then only refills them. A meld message for
 * this direction waits briefly, then picks its view from the melds shown at that moment and
 * attaches the effect to it.
 */
#include "ui/views/game/seat/PairListNode.h"

#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/seat/SeatShangPaiAnim.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr float kShangPaiAnimDelay = 0.3f;
constexpr int kEffectDepth = -100;  // behind the meld's tiles

}  // namespace

// The fallback lets initLayout() call the class unchecked. setPairNodeClass() has no fallback, so
// it must be given a callable one.
PairListNode::PairListNode(PairNodeClass pairNodeClass) : pairNodeClass_(std::move(pairNodeClass)) {
  if (!pairNodeClass_) {
    printInfo("pairNodeClass nil");
    pairNodeClass_ = [] { return PairNode::create<PairNode>(); };
  }
}

void PairListNode::build() {
  initConfig();
  initLayout();
}

void PairListNode::initConfig() {
  infoList_ = {};
  initPosInfo();
  initScaleInfo();
  initZorderInfo();
}

void PairListNode::initLayout() {
  for (const PairNode::SlotRecord& record : infoList_) {
    // The class must return a new node on each call, as every one becomes a separate child.
    PairNodePtr meld = pairNodeClass_();
    meld->setAnchorPoint(pf::Vec2(record.anchorX, record.anchorY));
    meld->setPosition(record.x, record.y);
    meld->setScale(record.scale);
    addChild(meld, record.zorder);
    pairNodeArr_.push_back(meld);
  }
}

void PairListNode::setPairCardDataArr(const PairDataArr& pairs) {
  // With two melds, views 3 and 4 are given null, which empties them.
  for (std::size_t i = 0; i < pairNodeArr_.size(); ++i) pairNodeArr_[i]->setPairData(i < pairs.size() ? pairs[i] : nullptr);
}

void PairListNode::setCardBackground(const std::optional<CardBackgroundData>& record) {
  for (const auto& meld : pairNodeArr_) meld->setCardBackground(record);
}

void PairListNode::handleShowShangPaiAnim(const BusPayload& event) {
  if (pf::TableReader::wholeOr(event.data, "targetDir", -1) != direction_) return;
  // The card is read now, but the meld is looked up after the delay, so a reload in between
  // counts.
  const int card = pf::TableReader::wholeOr(event.data, "card", -1);
  runAction(pf::Sequence::create(
      {pf::DelayTime::create(kShangPaiAnimDelay), pf::CallFunc::create([this, card] { playShangPaiAnim(card); })}));
}

void PairListNode::playShangPaiAnim(int card) {
  // The meld whose first tile is the card (an added kong finds its pung), else the last one shown.
  PairNodePtr chosen;
  for (const auto& meld : pairNodeArr_) {
    const PairDataPtr& pair = meld->getPairData();
    if (!pair) continue;
    // Set before the test, so the loop falls back to the last meld. With first tiles 5, 9 and 12,
    // card 9 picks the second and card 7 the third; an empty row picks none.
    chosen = meld;
    if (!pair->getCards().empty() && pair->getCards().front() == card) break;
  }
  if (!chosen) return;
  auto anim = SeatShangPaiAnim::create();
  if (!anim) return;
  const auto& tiles = chosen->getCardNodeArr();
  // The effect is a child of the meld, not of a tile, so it has to take over the tiles' own scale.
  const float scale = tiles.empty() ? 1 : tiles.front()->getScaleX();
  anim->setRotation(animRotation_);
  anim->setScale(scale);
  const pf::Size& size = chosen->getContentSize();
  anim->setPosition(size.width / 2, size.height / 2);
  chosen->addChild(anim, kEffectDepth);
}

void PairListNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleShowShangPaiAnim(msg); }, kShowShangPaiAnim);
}

void PairListNode::onExitTransitionStart() {
  unregAllMsg(this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
