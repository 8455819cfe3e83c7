/*
 * Adds a word node and a bean node per seat to the common overlay and keeps them in step with the
 * round. initLayout creates and places both sets, stored by direction. The start of a deal clears
 * them; resetSeatData then sorts the hands by direction and passes them with the round's status to
 * the two reset methods.
 */
#include "app/views/game/table/GYZJSeatManagerPlayerLayer.h"

#include "app/AppInit.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"

namespace mj {

namespace {
float fx(double v) { return static_cast<float>(v); }
}  // namespace

// Places are offsets from the table's edges, so they follow its size. Left and right mirror each
// other: with edges at 0 and 1280 they stand at x 202 and 1078. An unknown direction gets the left
// seat's place.
GYZJSeatManagerPlayerLayer::Place GYZJSeatManagerPlayerLayer::getJiaoPaiFlagNodeCenter(int direction) {
  const auto& t = displayTable;
  switch (direction) {
    case kBottomIndex: return {{fx(t.cx), fx(t.bottom + 242)}, {0.5f, 0.5f}, 1};
    case kRightIndex: return {{fx(t.right - 202), fx(t.bottom + 376)}, {0.5f, 0.5f}, 1};
    case kTopIndex: return {{fx(t.cx), fx(t.top - 112)}, {0.5f, 0.5f}, 1};
    default: return {{fx(t.left + 202), fx(t.bottom + 376)}, {0.5f, 0.5f}, 1};
  }
}

// The anchor is the corner that stays fixed: upper left for the bottom and left seats, upper right
// for the right and top seats. A node that widens therefore grows toward the table's middle.
GYZJSeatManagerPlayerLayer::Place GYZJSeatManagerPlayerLayer::getDouNodeCenter(int direction) {
  const auto& t = displayTable;
  switch (direction) {
    case kBottomIndex: return {{fx(t.left + 143), fx(t.bottom + 223)}, {0, 1}, 1};
    case kRightIndex: return {{fx(t.right - 70), fx(t.bottom + 266)}, {1, 1}, 0.95f};
    case kTopIndex: return {{fx(t.right - 242), fx(t.top - 64)}, {1, 1}, 0.85f};
    default: return {{fx(t.left + 170), fx(t.top - 70)}, {0, 1}, 0.85f};
  }
}

void GYZJSeatManagerPlayerLayer::initLayout(const Params& params) {
  SeatManagerPlayerLayer::initLayout(params);
  auto wordRoot = pf::Node::create();
  auto douRoot = pf::Node::create();
  addChild(wordRoot, kRootZ);
  addChild(douRoot, kRootZ);
  for (int direction : getDirectionList()) {
    auto word = SeatJiaoPaiFlagNode::create();
    const Place wordPlace = getJiaoPaiFlagNodeCenter(direction);
    word->setAnchorPoint(wordPlace.anchor);
    word->setPosition(wordPlace.at);
    wordRoot->addChild(word);
    jiaoPaiFlagNodeMap_[direction] = word;

    auto dou = SeatDouNode::create();
    const Place douPlace = getDouNodeCenter(direction);
    dou->setAnchorPoint(douPlace.anchor);
    dou->setPosition(douPlace.at);
    dou->setScale(douPlace.scale);
    douRoot->addChild(dou);
    douNodeMap_[direction] = dou;
  }
}

std::shared_ptr<SeatJiaoPaiFlagNode> GYZJSeatManagerPlayerLayer::getJiaoPaiFlagNode(int direction) const {
  const auto found = jiaoPaiFlagNodeMap_.find(direction);
  return found == jiaoPaiFlagNodeMap_.end() ? nullptr : found->second;
}

std::shared_ptr<SeatDouNode> GYZJSeatManagerPlayerLayer::getDouNode(int direction) const {
  const auto found = douNodeMap_.find(direction);
  return found == douNodeMap_.end() ? nullptr : found->second;
}

void GYZJSeatManagerPlayerLayer::setIsDealing(bool isDealing) {
  // Compared before the base call, which takes over the new flag. Repeated calls with true during
  // one deal do not clear the nodes again.
  const bool starts = isDealing && !getIsDealing();
  SeatManagerPlayerLayer::setIsDealing(isDealing);
  if (!starts) return;
  for (const auto& [direction, word] : jiaoPaiFlagNodeMap_) word->clear();
  for (const auto& [direction, dou] : douNodeMap_) dou->clear();
}

void GYZJSeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool isDealing) {
  SeatManagerPlayerLayer::resetSeatData(seatData, isDealing);
  // During a deal the nodes stay as setIsDealing left them.
  if (getIsDealing()) return;
  HandsByDirection hands;
  std::optional<int> status;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      // Null hands are skipped, and if two hands share a direction the later one wins.
      if (hand) hands[hand->getDirection()] = hand;
    }
    status = seatData->getStatus();
  }
  // Without seat data the map and the status are both empty, which clears every word and every
  // bean node.
  resetJiaoPaiFlagNode(hands, status);
  resetDouNode(seatData, hands, status);
}

void GYZJSeatManagerPlayerLayer::resetJiaoPaiFlagNode(const HandsByDirection& hands, std::optional<int> status) {
  for (const auto& [direction, word] : jiaoPaiFlagNodeMap_) {
    const auto found = hands.find(direction);
    const auto* seat = found == hands.end() ? nullptr : dynamic_cast<GuiYangZhuoJiSeatPlayerCardsData*>(found->second.get());
    // The word needs both a finished hand and a Guiyang hand for the seat. An empty status never
    // equals kSeatEnd, so it clears the word too.
    if (status == kSeatEnd && seat) word->setJiaoZuiFlat(seat->getIsJiaoZui(), seat->getIsWin());
    else word->clear();
  }
}

void GYZJSeatManagerPlayerLayer::resetDouNode(const SeatDataPtr& seatData, const HandsByDirection& hands,
                                              std::optional<int> status) {
  for (const auto& [direction, dou] : douNodeMap_) {
    if (!seatData) {
      dou->clear();
      continue;
    }
    // Beans show during play and after the end; in other statuses the node is hidden.
    if (status != kSeatEnd && status != kSeatPlaying) {
      dou->hideNode();
      continue;
    }
    const auto found = hands.find(direction);
    const auto* seat = found == hands.end() ? nullptr : dynamic_cast<GuiYangZhuoJiSeatPlayerCardsData*>(found->second.get());
    // A seat without a Guiyang hand keeps what its node showed before.
    if (!seat) continue;
    if (!seat->getGangPairArr().empty()) {
      dou->setDou(seat->getGangPairArr());
      // Shown explicitly, because an earlier reset in another status may have hidden the node.
      dou->setVisible(true);
    } else if (dou->getShowDouNum() > 0) {
      // Reached when the seat has no kong pairs but its node still shows a count from before.
      dou->clear();
    }
  }
}

}  // namespace mj
