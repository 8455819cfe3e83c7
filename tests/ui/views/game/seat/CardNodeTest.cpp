/*
 * Checks a single tile view by reading back the sprites it builds: size, back image, face, marks,
 * grey and mask, hit box and short animations. The state number selects a layout row with the size
 * and the images, the tile data picks the face, and the item installed in the bag picks the skin
 * of the back. Many tests change one view through its setters several times, because a change has
 * to update the existing sprites and not add new ones.
 */
#include "ui/views/game/seat/CardNode.h"

#include <gtest/gtest.h>

#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/NodeHelpers.h"
#include "support/HandNotation.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

// One suited tile and one honour tile, so both kinds of face are covered. Dots are suit 3, which
// the void-suit tests rely on.
const int k5Tong = testsupport::tileId("5t");
const int kDong = testsupport::tileId("E");

class CardNodeTest : public testsupport::SeatViewFixture {
 protected:
  CardNodePtr tile(int id, int state) {
    auto view = CardNode::create(CardData::create(id), pf::Table{{"state", state}});
    scene_->addChild(view);
    return view;
  }
  // Sprites are compared with the frame object held in the shared cache, which shows that they use
  // the image of exactly that name.
  static pf::SpriteFramePtr frame(const std::string& name) {
    return pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  }
  // The sprite's box in its parent's coordinates.
  static pf::Rect box(const pf::Sprite& s) { return s.getBoundingBox(); }
};

TEST_F(CardNodeTest, EmptyViewTakesItsFootprintAndDrawsNothing) {
  // The size comes from the state alone, so an empty slot keeps the room of a tile.
  auto view = CardNode::create(nullptr, pf::Table{{"state", MjConfig::kBottomHandFallShowState}});
  EXPECT_EQ(view->getContentSize(), pf::Size(80, 106));
  EXPECT_EQ(view->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));
  EXPECT_FALSE(view->getBgSprite());
  EXPECT_FALSE(view->getCardSprite());

  auto standing = CardNode::create();
  EXPECT_EQ(standing->getCardState(), MjConfig::kBottomHandStandShowState) << "no state means the own standing tile";
  auto unknown = CardNode::create(CardData::create(k5Tong), pf::Table{{"state", 11}});
  EXPECT_EQ(unknown->getContentSize(), pf::Size(0, 0)) << "an id without a layout row draws nothing";
  EXPECT_FALSE(unknown->getBgSprite());
}

// Every state: the tile takes its back image's own size, which is the footprint, and no face
// reaches past it, so the generated art fits the layout table.
TEST_F(CardNodeTest, EveryStateKeepsItsFootprintAndItsFaceInside) {
  // The numbers come in blocks with gaps between them. The list is written by hand, so a new state
  // is tested once it is added here; one without a layout row stops the test before the row is
  // read.
  const int states[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 33, 34, 35, 36, 49, 50, 51, 52};
  for (int state : states) {
    SCOPED_TRACE(state);
    const CardNode::Config* row = CardNode::getCardConfigWithState(state);
    ASSERT_TRUE(row);
    for (int id : {k5Tong, kDong}) {
      auto view = tile(id, state);
      EXPECT_EQ(view->getContentSize(), pf::Size(row->bgw, row->bgh));
      ASSERT_TRUE(view->getBgSprite());
      EXPECT_EQ(view->getBgSprite()->getSpriteFrame(), frame("majiang_bg_" + std::to_string(row->bgImage) + ".png"));
      EXPECT_EQ(view->getBgSprite()->isFlippedX(), row->bgFlipX);
      // Image 0 marks a state that shows just its back, so there must be no face sprite at all.
      if (row->image == 0) {
        EXPECT_FALSE(view->getCardSprite());
        continue;
      }
      ASSERT_TRUE(view->getCardSprite());
      const pf::Sprite& face = *view->getCardSprite();
      EXPECT_EQ(face.getSpriteFrame(), frame("majiang_" + std::to_string(row->image) + "_" +
                                            CardData::create(id)->getIcon() + ".png"))
          << "the face comes from the face atlas, not a stand-in";
      // The bounding box includes position and scale, so a face that is shifted or enlarged past
      // the edge of the back fails even if its raw image would fit.
      const pf::Rect b = box(face);
      EXPECT_GE(b.getMinX(), 0);
      EXPECT_GE(b.getMinY(), 0);
      EXPECT_LE(b.getMaxX(), row->bgw);
      EXPECT_LE(b.getMaxY(), row->bgh);
    }
  }
}

TEST_F(CardNodeTest, FacePlacementFollowsTheState) {
  struct Case {
    int state;
    pf::Vec2 at;
    float sx, sy;
  };
  // From state 17 to 19 the face moves up from y 45.5 to 66 and is squeezed to 0.9 by 0.8.
  for (const Case& c : {Case{17, {40, 45.5f}, 1, 1}, Case{19, {40, 66}, 0.9f, 0.8f}, Case{35, {32, 34}, 1, 1}}) {
    SCOPED_TRACE(c.state);
    auto view = tile(k5Tong, c.state);
    EXPECT_EQ(view->getCardSprite()->getPosition(), c.at);
    EXPECT_FLOAT_EQ(view->getCardSprite()->getScaleX(), c.sx);
    EXPECT_FLOAT_EQ(view->getCardSprite()->getScaleY(), c.sy);
  }
  // The same view switched from standing to fallen moves and rescales the same face.
  auto view = tile(k5Tong, 17);
  const auto face = view->getCardSprite();
  view->setCardState(19);
  EXPECT_EQ(view->getCardSprite(), face);
  EXPECT_EQ(face->getPosition(), pf::Vec2(40, 66));
}

TEST_F(CardNodeTest, EquippedCardBackChangesEveryBackAndNoFace) {
  auto standing = tile(k5Tong, 17);
  auto discard = tile(k5Tong, 36);
  const auto face = standing->getCardSprite()->getSpriteFrame();
  bag().setInstalledItemId(kCardPartId, 3504);
  // Called without an argument, setCardBackground() goes by the installed item, so it has to
  // follow the change in the bag. The skin changes the ending of the image name and not its
  // number: state 17 stays with back 1, state 36 with back 12.
  for (const auto& view : {standing, discard}) view->setCardBackground();
  EXPECT_TRUE(pf::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded("majiang_bg_purple.plist"));
  EXPECT_EQ(standing->getBgSprite()->getSpriteFrame(), frame("majiang_bg_1_purple.png"));
  EXPECT_EQ(discard->getBgSprite()->getSpriteFrame(), frame("majiang_bg_12_purple.png"));
  EXPECT_EQ(standing->getCardSprite()->getSpriteFrame(), face);
  EXPECT_EQ(standing->getContentSize(), pf::Size(80, 106));

  // An item the skin table does not list: no back image, the face as usual.
  bag().setInstalledItemId(kCardPartId, 3599);
  // This call goes to the standing tile alone. The discard keeps its purple record, which the last
  // part of the test needs.
  standing->setCardBackground();
  EXPECT_FALSE(standing->getCardBgData());
  EXPECT_FALSE(standing->getBgSprite());
  EXPECT_EQ(standing->getCardSprite()->getSpriteFrame(), face);

  // Emptied and refilled, a view takes its back image from its own record again.
  bag().setInstalledItemId(kCardPartId, std::nullopt);
  // No item is installed any more, yet the refilled view turns purple again: the record it was
  // given earlier counts, not the bag.
  discard->setCardData(nullptr);
  EXPECT_FALSE(discard->getBgSprite());
  discard->setCardData(CardData::create(kDong));
  ASSERT_TRUE(discard->getBgSprite());
  EXPECT_EQ(discard->getBgSprite()->getSpriteFrame(), frame("majiang_bg_12_purple.png"));
}

TEST_F(CardNodeTest, VoidSuitGreysItsTilesWhateverTheRowAsks) {
  auto view = tile(k5Tong, 17);
  auto face = [&] { return view->getCardSprite(); };
  view->setLackType(3);
  EXPECT_TRUE(view->isNumGray());
  EXPECT_EQ(NodeHelpers::isGray(*face()), true);
  EXPECT_EQ(face()->getOpacity(), 155);
  view->setNumGray(false);
  EXPECT_TRUE(view->isNumGray()) << "a void-suit tile stays grey";
  EXPECT_EQ(face()->getOpacity(), 155);
  // Suit 1 is not this tile's suit and the row's flag was set to false above, so no reason for
  // grey is left and the opacity returns from 155 to 255.
  view->setLackType(1);
  EXPECT_FALSE(view->isNumGray());
  EXPECT_EQ(NodeHelpers::isGray(*face()), false);
  EXPECT_EQ(face()->getOpacity(), 255);

  // The row's grey flag greys any tile; the mask dims without greying.
  view->setNumGray(true);
  EXPECT_EQ(face()->getOpacity(), 155);
  // The mask works through colour, 128 of 255 on face and back alike, so it can lie over a tile
  // whose face is already grey.
  view->setVisibleMask(true);
  EXPECT_EQ(face()->getColor(), pf::Color3B(128, 128, 128));
  EXPECT_EQ(view->getBgSprite()->getColor(), pf::Color3B(128, 128, 128));
}

TEST_F(CardNodeTest, MarksShowWhereTheirStateSays) {
  auto own = tile(k5Tong, 19);
  // The request is remembered although state 19 shows no mark, and it takes effect when the state
  // becomes 17. Until then the sprite may be absent or hidden; both are accepted.
  own->setShowTingMark(true);
  EXPECT_TRUE(!own->getTingSprite() || !own->getTingSprite()->isVisible()) << "no ready mark on a fallen tile";
  own->setCardState(17);
  ASSERT_TRUE(own->getTingSprite());
  EXPECT_TRUE(own->getTingSprite()->isVisible());
  EXPECT_EQ(own->getTingSprite()->getPosition(), pf::Vec2(62, 72));
  EXPECT_EQ(own->getTingSprite()->getSpriteFrame(), frame(CardNode::kTingFrame));

  struct Case {
    int state;
    pf::Vec2 at;
    float rotation;
  };
  // The mark turns with the state: 90 degrees in 36, -90 in 52 and upright in 20.
  for (const Case& c : {Case{36, {12, 30}, 90}, Case{52, {48, 30}, -90}, Case{20, {43, 30}, 0}}) {
    SCOPED_TRACE(c.state);
    auto view = tile(k5Tong, c.state);
    view->setShowHuMark(true);
    ASSERT_TRUE(view->getHuSprite());
    EXPECT_TRUE(view->getHuSprite()->isVisible());
    EXPECT_EQ(view->getHuSprite()->getPosition(), c.at);
    EXPECT_FLOAT_EQ(view->getHuSprite()->getRotation(), c.rotation);
    // The mark's sprite is still read after the view is emptied, so it has to be hidden and not
    // removed.
    view->setCardData(nullptr);
    EXPECT_FALSE(view->getHuSprite()->isVisible()) << "an empty view shows no mark";
  }
}

TEST_F(CardNodeTest, LiftMovesTheHitBoxAndAnEmptyViewNeverHits) {
  auto view = tile(k5Tong, 17);
  view->setPosition(300, 200);  // box from (260, 147) to (340, 253)
  const pf::Vec2 aboveTop(300, 265);
  EXPECT_FALSE(view->isTouchWithWorldPoint(aboveTop));
  // The lift is a fixed 25, so the second call must not raise the tile to 50. The hit box now
  // spans y 172 to 278: 265 has come inside and 160, inside before, has dropped out.
  view->setBounce(true, false);
  view->setBounce(true, false);
  EXPECT_EQ(view->getContentNode()->getPosition(), pf::Vec2(0, 25));
  EXPECT_TRUE(view->isTouchWithWorldPoint(aboveTop)) << "the lifted box";
  EXPECT_FALSE(view->isTouchWithWorldPoint(pf::Vec2(300, 160)));
  // This time the move is animated, and it has to be over after 0.1 s.
  view->setBounce(false, true);
  step(0.1f);
  EXPECT_EQ(view->getContentNode()->getPosition(), pf::Vec2(0, 0));

  view->setCardData(nullptr);
  EXPECT_FALSE(view->isTouchWithWorldPoint(pf::Vec2(300, 200)));
}

TEST_F(CardNodeTest, SameValuesAgainCreateNothing) {
  auto view = tile(k5Tong, 17);
  const auto tileData = view->getCardData();
  const auto bg = view->getBgSprite(), face = view->getCardSprite();
  const auto record = view->getCardBgData();
  const std::size_t children = view->getContentNode()->getChildrenCount();
  // These are the values the view already has. The child count also catches a node added beside
  // the old sprites, which the pointer checks alone would miss.
  for (int i = 0; i < 3; ++i) {
    view->setCardData(tileData);
    view->setCardState(17);
    view->setCardBackground(record);
    view->setLackType(std::nullopt);
    view->setVisibleMask(false);
    view->setNumGray(false);
  }
  EXPECT_EQ(view->getBgSprite(), bg);
  EXPECT_EQ(view->getCardSprite(), face);
  EXPECT_EQ(view->getContentNode()->getChildrenCount(), children);
  // Another tile switches the face's frame on the same sprite.
  view->setCardData(CardData::create(kDong));
  EXPECT_EQ(view->getCardSprite(), face);
  EXPECT_EQ(face->getSpriteFrame(), frame("majiang_1_dong.png"));
}

TEST_F(CardNodeTest, DrawDropFallsBouncesAndSettlesAndFadeInReachesTheViewsOpacity) {
  auto view = tile(k5Tong, 17);
  // Opacity and grey are set before the fade, so the two sprites have different end values: 200
  // for the back and 200 * 155 / 255 = 121.6, rounded to 122, for the face.
  view->setOpacity(200);
  view->setLackType(3);
  view->runFadeInAction();
  EXPECT_EQ(view->getBgSprite()->getOpacity(), 0);
  step(0.25f);
  EXPECT_EQ(view->getBgSprite()->getOpacity(), 200);
  EXPECT_EQ(view->getCardSprite()->getOpacity(), 122) << "a grey face fades in to its share, 155/255 of 200";
  EXPECT_EQ(view->getOpacity(), 200);

  // The drop moves the content node inside the view. It starts at 50, reaches 0 after 0.1 s,
  // bounces up to 20 at 0.15 s and rests at 0 by 0.27 s.
  view->runDrawAction();
  EXPECT_EQ(view->getContentNode()->getPosition(), pf::Vec2(0, 50));
  step(0.1f);
  EXPECT_NEAR(view->getContentNode()->getPositionY(), 0, 1);
  step(0.05f);
  EXPECT_NEAR(view->getContentNode()->getPositionY(), 20, 1);
  step(0.12f);
  EXPECT_EQ(view->getContentNode()->getPosition(), pf::Vec2(0, 0));
}

}  // namespace
}  // namespace mj
