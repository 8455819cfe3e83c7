// The table's heads: each seat's head shows its player's nickname, stake and badge, the seat that
// has to discard breathes, and the ready marks follow the round status.
#include "ui/views/game/table/GameManagerPlayerLayer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/configs/IdConfig.h"
#include "table/games/GameRoomData.h"
#include "table/seat/SeatPlayerData.h"
#include "ui/views/game/table/GameHeadNode.h"
#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/TempDir.h"
#include "platform/engine/Director.h"
#include "support/HandNotation.h"

namespace mj::tabletest {
namespace {

using testsupport::ids;

// Keeps plain pointers to the tapped heads. They are compared by identity while the layer that
// owns the heads is still in the scene.
struct HeadTap : GameManagerPlayerLayerCallback {
  std::vector<GameHeadNode*> tapped;
  void headNodeDidClicked(GameHeadNode& head) override { tapped.push_back(&head); }
};

class GameManagerPlayerLayerTest : public TableFixture {
 protected:
  // Builds the layer for a single-play table and adds it to the running scene, so that taps,
  // frames and bus messages in the tests reach it.
  std::shared_ptr<GameManagerPlayerLayer> makeLayer(int playerCount) {
    GameManagerPlayerLayer::Params params;
    params.playerCount = playerCount;
    params.isSingle = true;
    auto layer = GameManagerPlayerLayer::createFor(params);
    scene_->addChild(layer, 500);
    return layer;
  }
  // The layer redrawn from the single-play round as the overlay would.
  void redraw(GameManagerPlayerLayer& layer) {
    // The room record goes first because it binds players to heads; the seat data then decides who
    // breathes and which ready marks show on those heads.
    layer.resetGameRoomData(single().getGameRoomData());
    layer.resetSeatData(single().getSeatData());
  }
  // Falls back to 0 for a direction where nobody sits, so a wrong direction shows up as a failed
  // comparison and not as an exception.
  static int uidAt(int direction) { return single().getSeatData()->getUidWithDirection(direction).value_or(0); }
  // Collects in the order of the layer's direction list. Expected vectors have to follow that
  // order too, since they are compared element by element.
  static std::vector<int> breathing(GameManagerPlayerLayer& layer) {
    std::vector<int> directions;
    for (int direction : layer.getDirectionList()) {
      if (layer.getHeadNode(direction)->getIsBreathing()) directions.push_back(direction);
    }
    return directions;
  }
  // Looks at the visibility of the mark's image, not at the mark node, which exists for the
  // layer's directions whether or not the player is ready.
  static std::vector<int> readyShown(GameManagerPlayerLayer& layer) {
    std::vector<int> directions;
    for (int direction : layer.getDirectionList()) {
      if (layer.getReadyNode(direction)->getReadyImage()->isVisible()) directions.push_back(direction);
    }
    return directions;
  }
};

TEST_F(GameManagerPlayerLayerTest, HeadsBindToTheSeatedPlayersByDirection) {
  auto layer = makeLayer(4);
  // Fourteen tiles, that is four triplets and a pair, mean that the own seat has drawn. Tests that
  // need it to be nobody's discard use the same hand with thirteen.
  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s 6s"), {});
  redraw(*layer);
  for (int direction : layer->getDirectionList()) {
    const auto& head = layer->getHeadNode(direction);
    ASSERT_NE(head->getData(), nullptr) << direction;
    EXPECT_EQ(head->getData()->getDirection(), direction);
    EXPECT_TRUE(head->getIsSingle());
    // The uid map must lead to the very node found by direction, as both are ways to reach the
    // same head.
    EXPECT_EQ(layer->getHeadNodeUidMap().at(uidAt(direction)), head);
    EXPECT_TRUE(head->getGoldPlate()->isVisible());
  }
  EXPECT_EQ(layer->getHeadNode(kBottomIndex)->getData()->getUid(), kSelfRobotId);

  // A room record without players clears every head and binds nothing.
  layer->resetGameRoomData(nullptr);
  // Clearing has to empty the map as well as the heads; an entry left behind would still lead from
  // a uid to a head without a player.
  EXPECT_TRUE(layer->getHeadNodeUidMap().empty());
  EXPECT_FALSE(layer->getHeadNode(kTopIndex)->getGoldPlate()->isVisible());
}

TEST_F(GameManagerPlayerLayerTest, TwoPlayerTablesMakeBottomAndTopAndOthersOnFirstUse) {
  auto layer = makeLayer(2);
  EXPECT_EQ(layer->getDirectionList(), (std::vector<int>{kBottomIndex, kTopIndex}));
  // Counted before the right-hand head is asked for below, because that request creates a further
  // node.
  EXPECT_EQ(layer->getRootNode()->getChildren().size(), 4u);  // two heads, two ready marks
  // Held by value, so the comparison on the next line shows that the second request returns the
  // head made by the first and does not build another.
  const auto right = layer->getHeadNode(kRightIndex);
  EXPECT_EQ(layer->getHeadNode(kRightIndex), right);
  // Measured from the right edge of the 1138 point wide design area: 1138 - 150 = 988.
  EXPECT_FLOAT_EQ(right->getPositionX(), 1138 - 150);
  EXPECT_FLOAT_EQ(right->getPositionY(), 225);
  EXPECT_FLOAT_EQ(right->getScale(), 0.95f);
}

TEST_F(GameManagerPlayerLayerTest, TheSeatThatMustDiscardBreathesAndNobodyAfterTheDiscard) {
  auto layer = makeLayer(4);
  // The own seat has drawn and has to discard.
  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s 6s"), {},
                 [](pf::Table& t) { t["status"] = kSeatPlaying; });
  redraw(*layer);
  // The own seat is the one next seat and the round is playing; the two conditions together make a
  // head breathe.
  EXPECT_EQ(breathing(*layer), std::vector<int>{kBottomIndex});
  EXPECT_TRUE(layer->getHeadNode(kBottomIndex)->getTurnMark()->isVisible());

  // After the discard the next seats may answer: nobody breathes until one draws.
  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s"), {}, [](pf::Table& t) {
    t["status"] = kSeatPlaying;
    // Names two next seats, right and top, that may answer the discard. With more than one
    // candidate there is no single head to mark as being on turn.
    discardTo(t, kSelfRobotId, 15, {uidAt(kRightIndex), uidAt(kTopIndex)});
  });
  redraw(*layer);
  EXPECT_EQ(breathing(*layer), std::vector<int>{});
  EXPECT_FALSE(layer->getHeadNode(kBottomIndex)->getTurnMark()->isVisible());

  // During the void-suit choice nobody breathes, even with a single next seat.
  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s 6s"), {},
                 [](pf::Table& t) { t["status"] = kSeatLack; });
  // Same fourteen tiles as in the first part, with the status as the difference, so the missing
  // breath comes from the status and not from the hand.
  redraw(*layer);
  EXPECT_EQ(breathing(*layer), std::vector<int>{});
}

TEST_F(GameManagerPlayerLayerTest, ReadyMarksShowOnlyBeforeTheRoundPlays) {
  auto layer = makeLayer(4);
  struct Case {
    int status;
    std::vector<int> shown;
  };
  // The same two seats are ready in each case, so any difference in the marks comes from the
  // status. Bottom stands before top, as in the direction list.
  const Case cases[] = {{kSeatInit, {kBottomIndex, kTopIndex}}, {kSeatLack, {}}, {kSeatPlaying, {}}, {kSeatEnd, {}}};
  for (const Case& c : cases) {
    startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s"), {}, [&](pf::Table& t) {
      t["status"] = c.status;
      // Writes the flag for every seat, false included, so that no default from the dealt table
      // decides the outcome.
      for (auto& seat : t["playerCards"]) seat["ready"] = seat["uid"] == kSelfRobotId || seat["uid"] == uidAt(kTopIndex);
    });
    redraw(*layer);
    EXPECT_EQ(readyShown(*layer), c.shown) << "status " << c.status;
  }
  // showReady shows one mark whatever the status; a deal hides them all and skips redraws.
  layer->showReady(uidAt(kLeftIndex));
  // The loop ended with a finished round, whose marks are hidden. One mark appearing now shows
  // that showReady does not ask for the status.
  EXPECT_EQ(readyShown(*layer), std::vector<int>{kLeftIndex});
  // Starting the deal takes down the mark that showReady has just put up.
  layer->setIsDealing(true);
  EXPECT_EQ(readyShown(*layer), std::vector<int>{});
  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s"), {}, [](pf::Table& t) {
    t["status"] = kSeatInit;
    // All four are ready before the round plays, which would normally show four marks. The redraw
    // that follows must still show none, as dealing is on.
    for (auto& seat : t["playerCards"]) seat["ready"] = true;
  });
  redraw(*layer);
  EXPECT_EQ(readyShown(*layer), std::vector<int>{});
  layer->setIsDealing(false);
  // The end of the deal is followed by a redraw from the unchanged round, which now brings up the
  // four marks held back before.
  redraw(*layer);
  EXPECT_EQ(readyShown(*layer).size(), 4u);
}

TEST_F(GameManagerPlayerLayerTest, ATapOnAHeadReachesTheTarget) {
  auto layer = makeLayer(4);
  auto target = std::make_shared<HeadTap>();
  layer->setTarget(target);
  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s"), {});
  redraw(*layer);
  // A frame of zero length lets the scene run once before the tap without moving any animation on.
  frame(0);
  tap(*layer->getHeadNode(kTopIndex));
  // Stops the test when no tap arrived, since the next line reads the first element.
  ASSERT_EQ(target->tapped.size(), 1u);
  EXPECT_EQ(target->tapped[0], layer->getHeadNode(kTopIndex).get());
}

TEST_F(GameManagerPlayerLayerTest, FireEventsLightTheNamedHeadsOnceAndPutThemAllOut) {
  auto layer = makeLayer(4);
  const auto flames = [&] {
    std::vector<int> lit;
    for (int direction : layer->getDirectionList()) {
      if (layer->getHeadNode(direction)->getFireSprite()) lit.push_back(direction);
    }
    return lit;
  };
  const pf::Table show{{"directions", {kRightIndex, kLeftIndex}}};
  auto& files = pf::FileUtils::getInstance();
  // A copy of the paths, needed twice: after the attempt without an atlas and at the end. The file
  // utilities are shared by the process, so a changed path would reach later tests.
  const auto searchPaths = files.getSearchPaths();
  {
    testsupport::TempDir bare;  // the shipped atlas out of reach
    // Replaces the whole list with one empty directory, so the flame atlas cannot be found. The
    // event must then pass without a flame; the paths are back before the heads are checked.
    files.setSearchPaths({bare.path().string()});
    sendMsg("show_head_fire_effect", show);
    files.setSearchPaths(searchPaths);
  }
  EXPECT_EQ(flames(), std::vector<int>{}) << "no flame atlas, no flame";

  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "res/anims");
  // A small atlas description is written at the relative path used for the flame, which makes the
  // test independent of the shipped art. Only the plist is written, not the picture it names.
  std::ofstream plist(dir.path() / "res/anims/anims_xuezhan_flame.plist");
  plist << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
  // Thirteen frames with two-digit numbers, 01 to 13. The zero is added below 10, because frames
  // are looked up by their exact name.
  for (int i = 1; i <= 13; ++i) {
    plist << "<key>anims_xuezhan_flame_" << (i < 10 ? "0" : "") << i
          << ".png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}"
             "</string><key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>";
  }
  plist << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
           "<string>anims_xuezhan_flame.png</string></dict></dict></plist>";
  // Closing flushes the text to disk; without it the atlas could be read while still incomplete.
  plist.close();
  // Put at the front of the search order, so this atlas is found before any other of the same
  // name.
  files.addSearchPath(dir.str(), true);

  sendMsg("show_head_fire_effect", show);
  // The repeat reaches heads that already burn, and the lit directions must stay the same two.
  sendMsg("show_head_fire_effect", show);
  EXPECT_EQ(flames(), (std::vector<int>{kRightIndex, kLeftIndex}));
  const auto& head = layer->getHeadNode(kRightIndex);
  int flameSprites = 0;
  for (const auto& child : head->getChildren()) flameSprites += child == head->getFireSprite() ? 1 : 0;
  EXPECT_EQ(flameSprites, 1);
  // Names the right-hand head alone, yet the left one goes out too: the hide event does not pick
  // heads by its directions.
  sendMsg("hide_head_fire_effect", pf::Table{{"directions", {kRightIndex}}});
  EXPECT_EQ(flames(), std::vector<int>{});
  files.setSearchPaths(searchPaths);
}

// ---- the head itself ----

class GameHeadNodeTest : public TableFixture {};

TEST_F(GameHeadNodeTest, StakesReadInUnitsFromAHundredMillion) {
  auto head = GameHeadNode::create();
  struct Case {
    long long gold;
    const char* text;
  };
  // 123456789 is one hundred million plus 23456789, of which two units of ten million are kept and
  // the rest is dropped. 99999999 lies one below the limit and stays in plain digits.
  const Case cases[] = {{123456789, "1亿2千万"}, {99999999, "99999999"}, {0, "0"}};
  for (const Case& c : cases) {
    head->setGold(c.gold);
    ASSERT_NE(head->getGoldLabel(), nullptr);
    EXPECT_EQ(head->getGoldLabel()->getString(), c.text);
    EXPECT_TRUE(head->getGoldPlate()->isVisible());
  }
  // No stake differs from a stake of zero: zero shows the plate with "0", while an absent value
  // hides the plate.
  head->setGold(std::nullopt);
  EXPECT_FALSE(head->getGoldPlate()->isVisible());
}

TEST_F(GameHeadNodeTest, NicknamesWiderThanEightyPointsScroll) {
  // Exactly 80 points still fit, so there is no excess at all; 81 points give an excess of 1, the
  // distance to scroll.
  EXPECT_EQ(GameHeadNode::nicknameExcess(80), std::nullopt);
  EXPECT_EQ(GameHeadNode::nicknameExcess(81), 1.0f);

  auto head = GameHeadNode::create();
  scene_->addChild(head);
  // Spaces around the name are cut off before it is measured, otherwise a short name would sit off
  // centre.
  head->setNickname("  阿明  ");
  EXPECT_EQ(head->getNicknameLabel()->getString(), "阿明");
  EXPECT_FALSE(head->getIsNicknameScrolling());
  const float shortWidth = head->getNicknameLabel()->getContentSize().width;
  // A name that fits is centred over a width of 90 points: a label 40 wide starts at 25.
  EXPECT_FLOAT_EQ(head->getNicknameLabel()->getPositionX(), (90 - shortWidth) / 2);

  head->setNickname("一位名字特别特别长的玩家");
  const auto& label = head->getNicknameLabel();
  const float width = label->getContentSize().width;
  // The steps below rely on a scrolling name. At 80 points or less it would stand still and the
  // expected distance would be zero or negative.
  ASSERT_GT(width, 80);
  EXPECT_TRUE(head->getIsNicknameScrolling());
  // Taken before any frame runs, as both ends of the scroll are measured from here.
  const float start = label->getPositionX();
  frame(1);  // the pause
  // The way lasts as long as the full width takes at 50 points a second, though the label travels
  // the excess only. A width of 240 means 4.8 seconds for 160 points.
  frame(width / 50);
  EXPECT_NEAR(label->getPositionX(), start - (width - 80), 0.5f);
  // A second pause at the far end, then the same time back to the start.
  frame(1);
  frame(width / 50);
  EXPECT_NEAR(label->getPositionX(), start, 0.5f);

  head->setNickname(std::nullopt);
  EXPECT_FALSE(head->getIsNicknameScrolling());
}

TEST_F(GameHeadNodeTest, VipBadgeHidesAtLevelZeroAndWhereHeadsShowNone) {
  auto head = GameHeadNode::create();
  head->setVipLv(3);
  EXPECT_TRUE(head->getVipBadge()->isVisible());
  head->setVipLv(0);
  EXPECT_FALSE(head->getVipBadge()->isVisible());

  startWithHands(ids("2s 2s 2s 3s 3s 3s 4s 4s 4s 5s 5s 5s 6s"), {});
  auto player = single().getSeatData()->getPlayerDataWithDirection(kTopIndex);
  // The player keeps level 5 through both passes, so the badge changes through the head's own
  // setting. That setting is made before resetData, which applies it.
  player->setVipLevel(5);
  head->setIsShowVip(false);
  head->resetData(player);
  EXPECT_FALSE(head->getVipBadge()->isVisible());
  head->setIsShowVip(true);
  head->resetData(player);
  EXPECT_TRUE(head->getVipBadge()->isVisible());
  // A head without a player drops what the last one left: the badge goes although the setting
  // still allows it, and so does the network mark.
  head->resetData(nullptr);
  EXPECT_FALSE(head->getVipBadge()->isVisible());
  EXPECT_FALSE(head->getNetImage()->isVisible());
}

// ---- the player card ----

TEST_F(GameManagerPlayerLayerTest, TheSeatCardLiesBesideTheHeadOnItsRoomierSide) {
  // A stranger online without equipment: the 515 x 380 card.
  auto card = SeatPlayerInfoAlertLayer::create(SeatPlayerData::create({{"uid", 4200001}, {"nickname", "邻座"}}), false);
  // The origins below are worked out for this card size and this screen size. With other sizes the
  // numbers would say nothing about the placement, so the test stops here.
  ASSERT_EQ(card->getRootNode()->getContentSize(), pf::Size(515, 380));
  ASSERT_EQ(pf::Director::getInstance().getVisibleSize(), pf::Size(1138, 640));
  struct Case {
    int direction;
    pf::Vec2 origin;  // the card's lower-left corner
  };
  // Rows give the corner and not the centre. For the right seat the card ends at x 945.25 and
  // starts at 945.25 - 515 = 430.25, so its centre lies at 687.75.
  const Case cases[] = {
      {kBottomIndex, {270, 135}},           // right of the head, growing upwards from its bottom
      {kRightIndex, {945.25f - 515, 182.25f}},  // left of it, growing upwards
      {kTopIndex, {784.75f - 515, 578.25f - 380}},  // left of it, growing downwards from its top
      {kLeftIndex, {278.25f, 573.25f - 380}},  // right of it, growing downwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // The head's rectangle comes from the seat layout's own function, so the card is placed
    // against the position that function gives for the direction.
    const auto head = SeatManagerPlayerLayer::getHeadNodeRect(c.direction);
    card->setHeadCellRect(pf::Rect(head.x, head.y, head.width, head.height));
    const pf::Vec2 centre = card->getRootNode()->getPosition();
    // The root node's position is its centre, so half the card's size is taken off to reach the
    // lower-left corner.
    EXPECT_NEAR(centre.x - 515 / 2.0f, c.origin.x, 0.01f);
    EXPECT_NEAR(centre.y - 380 / 2.0f, c.origin.y, 0.01f);
  }
  // A tall card growing upwards keeps 44 points free under the top edge.
  card->setHeadCellRect(pf::Rect(100, 250, 90, 90));
  // Growing from the head's bottom at 250 the card would reach 630. The limit is 640 - 44 = 596,
  // so it is moved down by 34 points.
  EXPECT_FLOAT_EQ(card->getRootNode()->getPositionY() + 380 / 2.0f, 640 - 44);
}

}  // namespace
}  // namespace mj::tabletest
