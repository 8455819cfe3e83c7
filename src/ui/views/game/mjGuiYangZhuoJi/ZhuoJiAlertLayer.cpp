/*
 * Runs a timed dialog that shows a flipped tile and then the tiles it makes count, grouped by side
 * of the screen. The constructor loads the atlases and initLayout reads the parameters and
 * schedules two callbacks: showZhuoJiAnim builds the picture, and finish reports to the target.
 * The side groups are laid out from pointMap, one row description per side. finish and hide share
 * finished_, so the target hears of one ending, either the normal one or the early one.
 */
#include "ui/views/game/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"

#include <cstdio>

#include "services/configs/ColorConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ActionTimeline.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

namespace {

// A dialog hangs on the screen, not on the table: its places count from the screen's edges and centre.
struct Screen {
  float left = 0, right, bottom = 0, top, cx, cy;
};

Screen screen() {
  const pf::Size size = pf::Director::getInstance().getWinSize();
  return {0, size.width, 0, size.height, size.width / 2, size.height / 2};
}

// Lays out a horizontal row, used for the top side as well with another y. A single tile sits at
// the screen's centre, longer rows start at a fixed distance from the left edge: two tiles lie at
// 535 and 597, three at 504, 566 and 628, both centred on 566.
ZhuoJiAlertLayer::PointRow bottomRow(const Screen& s, float y) {
  // Index 0 is unused: the lists are read by tile count.
  return {.x = {0, s.cx, s.left + 535, s.left + 504, s.left + 476},
          .y = {0, y, y, y, y},
          .disx = 62, .disy = 0,
          .mjFrameName = "#majiang_bg_2.png", .mjScale = 0.82f, .ismjBgFlipx = false,
          .mjNumFramName = "#majiang_1_%d%s.png", .mjNumScale = 0.7f, .mjNumDisx = 0, .mjNumDisy = 10,
          .ismjNumFlipx = false,
          .glowFrameName = "#anims_chicken_zj_grow1.png", .isFlipX = false};
}

// Lays out a column running downwards in steps of 44. The start rises with the count to keep the
// column's middle nearly still: one tile is at cy + 30, while four run from cy + 90 to cy - 42,
// with their middle at cy + 24. The sign of disx makes each column lean towards its own screen
// edge on the way down.
ZhuoJiAlertLayer::PointRow sideRow(const Screen& s, float x, float disx, bool mirrored) {
  return {.x = {0, x, x, x, x},
          .y = {0, s.cy + 30, s.cy + 50, s.cy + 70, s.cy + 90},
          .disx = disx, .disy = -44,
          .mjFrameName = "#majiang_bg_12.png", .mjScale = 1.4f, .ismjBgFlipx = mirrored,
          .mjNumFramName = mirrored ? "#majiang_5_%d%s.png" : "#majiang_4_%d%s.png", .mjNumScale = 1.2f,
          .mjNumDisx = mirrored ? 2.0f : -2.0f, .mjNumDisy = 15, .ismjNumFlipx = mirrored,
          .glowFrameName = "#anims_chicken_zj_grow2.png", .isFlipX = !mirrored};
}

}  // namespace

const std::map<int, ZhuoJiAlertLayer::PointRow>& ZhuoJiAlertLayer::pointMap() {
  // Shared by every dialog; laid out again only when the screen's size changes.
  static std::map<int, PointRow> rows;
  static pf::Size laidOutFor;
  const pf::Size size = pf::Director::getInstance().getWinSize();
  if (rows.empty() || !(size == laidOutFor)) {
    const Screen s = screen();
    // Replacing the contents ends the life of the old rows, so a reference to a single PointRow
    // must not be kept across a change of screen size.
    rows = {{kBottomIndex, bottomRow(s, s.bottom + 92)},
            {kRightIndex, sideRow(s, s.right - 264, 8, true)},
            {kTopIndex, bottomRow(s, s.top - 78)},
            {kLeftIndex, sideRow(s, s.left + 264, -8, false)}};
    laidOutFor = size;
  }
  return rows;
}

ZhuoJiAlertLayer::ZhuoJiAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  // Refused from the start: a back key in the empty first seconds would end the catch before
  // the end screens it leads to.
  setEnableBackKeyToClose(false);
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(PlistResConfig::MAJIANG_NUM_PLIST);  // the caught tiles' faces
  initLayout(params);
}

std::shared_ptr<ZhuoJiAlertLayer> ZhuoJiAlertLayer::create(const pf::Table& params) {
  return LayerBase::create<ZhuoJiAlertLayer>(params);
}

// Ids run through three suits of nine: 10 gives 1 and "tiao", 18 gives 9 and "tiao", 27 gives 9
// and "tong".
std::pair<int, std::string> ZhuoJiAlertLayer::getNumAndIcon(int id) {
  const int number = id % 9 == 0 ? 9 : id % 9;
  const char* word = id <= 9 ? "wan" : id <= 18 ? "tiao" : "tong";
  return {number, word};
}

// The pattern is used as a printf format, so it must hold one %d followed by one %s; a result over
// 95 characters is cut short.
std::string ZhuoJiAlertLayer::faceFrame(const std::string& pattern, int number, const std::string& word) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern.c_str(), number, word.c_str());
  return buffer;
}

// Keeps the result in the same suit: 13 gives 14, while 18 gives 10 and 27 gives 19.
int ZhuoJiAlertLayer::chickenOf(int flipped) { return flipped % 9 == 0 ? flipped - 8 : flipped + 1; }

void ZhuoJiAlertLayer::initLayout(const pf::Table& params) {
  const int flipped = params.is_object() ? params.value("zhuoJiCard", 0) : 0;
  // Without a flipped tile nothing is scheduled. Past this line params is known to be an object,
  // which the lookup below relies on.
  if (flipped <= 0) return;
  std::map<int, int> counts;
  // The round sends the counts as a list indexed by direction; a record keyed by direction reads the same.
  if (const auto arr = params.find("zhuoJiArr"); arr != params.end() && arr->is_array()) {
    for (std::size_t direction = 0; direction < arr->size(); ++direction) {
      // The list position becomes the side: [0, 2, 0, 1] gives side 1 two tiles and side 3 one.
      // Entries that are not integers are left out.
      if ((*arr)[direction].is_number_integer()) counts[static_cast<int>(direction)] = (*arr)[direction].get<int>();
    }
  } else if (arr != params.end() && arr->is_object()) {
    for (const auto& [key, value] : arr->items()) {
      // Keys must be written as numbers, since std::stoi throws on other text.
      if (value.is_number_integer()) counts[std::stoi(key)] = value.get<int>();
    }
  }
  // The second delay counts from the first callback, so finish comes at 2 + 4 = 6 s. The tiles
  // appear at 2 + 2.5 = 4.5 s, which leaves them 1.5 s on view. The counts are captured by value
  // because initLayout has returned long before they are used.
  runAction(pf::Sequence::create({pf::DelayTime::create(kShowAnimDelay),
                                  pf::CallFunc::create([this, flipped, counts] { showZhuoJiAnim(flipped, counts); }),
                                  pf::DelayTime::create(kFinishDelay),
                                  pf::CallFunc::create([this] { finish(); })}));
}

void ZhuoJiAlertLayer::showZhuoJiAnim(int flipped, const std::map<int, int>& countsBySide) {
  // Added here and not in the constructor, so the table stays undimmed during the first delay.
  addBlockLayer(kAlertBgColor);
  setEnableOutside(false);
  setEnableBackKeyToClose(false);

  animNode_ = pf::LayoutReader::createNode(kAnimFile);
  // If the layout is missing only the flipped tile's animation is lost; the side tiles and the
  // finish still come.
  if (animNode_) {
    animNode_->setPosition(screen().cx, screen().cy);
    addChild(animNode_, kAnimZ);
    const auto [number, word] = getNumAndIcon(flipped);
    if (auto face = std::dynamic_pointer_cast<pf::Sprite>(animNode_->getChildByName("Sprite_2"))) {
      face->setSpriteFrame(faceFrame(kFaceFrame, number, word).substr(1));  // the frame name without its "#"
      face->setScale(kFlippedScale);
    }
    if (auto timeline = pf::LayoutReader::createTimeline(kAnimFile)) {
      animNode_->runAction(timeline);
      timeline->gotoFrameAndPlay(0, false);
    }
  }

  // The sides show the chicken, not the flipped tile: for a flipped 9 the animation shows nine wan
  // and the sides show one wan.
  const auto [number, word] = getNumAndIcon(chickenOf(flipped));
  mjNode_ = pf::Node::create();
  mjNode_->setVisible(false);
  addChild(mjNode_, kCardsZ);
  for (const auto& [side, count] : countsBySide) {
    if (count > 0) newMjNode(side, count, number, word);
  }
  // The tiles are built at once but stay hidden until the delay ends. The callback holds a raw
  // pointer, so it does not itself keep the node alive.
  NodeHelpers::performWithDelay(*mjNode_, [node = mjNode_.get()] { node->setVisible(true); }, kShowCardsDelay);
}

void ZhuoJiAlertLayer::newMjNode(int side, int count, int number, const std::string& word) {
  const auto found = pointMap().find(side);
  // The lists have entries for counts up to 4, so this check must precede the indexing below. An
  // unknown side or a larger count draws nothing.
  if (found == pointMap().end() || count >= static_cast<int>(found->second.x.size())) return;
  const PointRow& row = found->second;
  for (int i = 0; i < count; ++i) {
    const float x = row.x[count] + i * row.disx;
    const float y = row.y[count] + i * row.disy;
    auto glow = pf::Sprite::create(row.glowFrameName);
    glow->setPosition(x, y);
    glow->setFlippedX(row.isFlipX);
    mjNode_->addChild(glow, 1);
    // The tile takes the glow's size and position, so their centres coincide; its higher order
    // keeps it above the glows of its neighbours too.
    auto tile = newMjCardNode(row, number, word, glow->getContentSize());
    tile->setAnchorPoint({0.5f, 0.5f});
    tile->setPosition(x, y);
    mjNode_->addChild(tile, 2);
  }
}

// Stacks the face on the back, both placed from the middle of the given size. The face is added
// last so that it lies on top, shifted by the row's offsets to sit on the visible side of the
// tile.
pf::NodePtr ZhuoJiAlertLayer::newMjCardNode(const PointRow& row, int number, const std::string& word,
                                            const pf::Size& size) {
  auto node = pf::Node::create();
  node->setContentSize(size);
  auto back = pf::Sprite::create(row.mjFrameName);
  back->setPosition(size.width / 2, size.height / 2);
  back->setFlippedX(row.ismjBgFlipx);
  back->setScale(row.mjScale);
  node->addChild(back);
  auto face = pf::Sprite::create(faceFrame(row.mjNumFramName, number, word));
  face->setPosition(size.width / 2 + row.mjNumDisx, size.height / 2 + row.mjNumDisy);
  face->setFlippedX(row.ismjNumFlipx);
  face->setScale(row.mjNumScale);
  node->addChild(face);
  return node;
}

void ZhuoJiAlertLayer::finish() {
  if (finished_) return;
  // Set before the target is called, so a hide made from inside that call is not reported as an
  // early close.
  finished_ = true;
  if (auto target = std::dynamic_pointer_cast<ZhuoJiAlertLayerTarget>(getTarget())) {
    target->ZhuoJiAnimateDidFinished(*this);
    // With a target the dialog does not remove itself; that is left to the target. Only a dialog
    // without one goes away below.
    return;
  }
  removeFromParent();
}

void ZhuoJiAlertLayer::hide(bool animated) {
  // Reports an early close once. Setting finished_ also makes a finish that is still scheduled
  // return at once, and the target is told before the base class starts hiding.
  if (!finished_ && !getHiding()) {
    finished_ = true;
    if (auto target = std::dynamic_pointer_cast<ZhuoJiAlertLayerTarget>(getTarget())) {
      target->zhuoJiAlertLayerDidCloseEarly(*this);
    }
  }
  AlertLayerBase::hide(animated);
}

}  // namespace mj
