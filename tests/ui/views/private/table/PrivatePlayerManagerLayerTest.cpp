// The private seat layer: heads and ready marks from the desk records, the onlookers bar with its
// count and voice tip, the seats' voice tips and heart costs, and the push-to-talk button.
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/table/PrivateTableViewFixture.h"

namespace testprivatetable {
namespace {

// Records what the layer reports, in call order, so a test can check both the number of callbacks
// and their arguments. The heads are raw pointers without ownership and are only good for
// comparing while the layer lives.
struct LayerTarget : mj::PrivatePlayerManagerLayerTarget {
  std::vector<std::string> speech;
  int roomList = 0;
  std::vector<mj::GameHeadNode*> heads;
  void onSpeechOnClicked(mj::SpeechNode&, const std::string& phase) override { speech.push_back(phase); }
  void roomPlayerInfoOnClicked() override { ++roomList; }
  void headNodeDidClicked(mj::GameHeadNode& head) override { heads.push_back(&head); }
};

class PrivatePlayerManagerLayerTest : public PrivateTableViewFixture {
 protected:
  // Puts the layer on the scene, because the tests read world positions and send touches. A call
  // also replaces target, so after a second makeLayer the member no longer shows what the earlier
  // layer reported.
  mj::PrivatePlayerManagerLayerPtr makeLayer(int playerCount = 4) {
    mj::GameManagerPlayerLayer::Params params;
    params.playerCount = playerCount;
    auto layer = mj::PrivatePlayerManagerLayer::create(params);
    target = std::make_shared<LayerTarget>();
    layer->setTarget(target);
    scene_->addChild(layer);
    return layer;
  }
  // The host (own seat) with two seated friends, the left seat empty and open to an invitation.
  static mj::PrivatePlayerManagerLayer::Records hostsDesk() {
    // The order is bottom, right, top, left, and a test that replaces desk[1] relies on it. The
    // top player is offline and has no ready entry, so this desk gives ready marks at the bottom
    // and right only.
    return {seated(kOwnUid, mj::kBottomIndex, {{"isHost", true}, {"ready", true}, {"nickname", "房主小明"}}),
            seated(201, mj::kRightIndex, {{"ready", true}, {"nickname", "右家"}, {"vipLevel", 3}}),
            seated(202, mj::kTopIndex, {{"online", false}, {"nickname", "对家"}}),
            emptySeat(mj::kLeftIndex, true)};
  }
  // The result keeps the order of getDirectionList, and the expectations compare whole vectors, so
  // an expected list must name its directions in that same order.
  static std::vector<int> readyShown(mj::PrivatePlayerManagerLayer& layer) {
    std::vector<int> directions;
    for (int direction : layer.getDirectionList()) {
      // Dereferences the ready node unchecked, which holds only while the layer has one for each
      // direction it lists.
      if (layer.getReadyNode(direction)->getReadyImage()->isVisible()) directions.push_back(direction);
    }
    return directions;
  }
  std::shared_ptr<LayerTarget> target;
};

TEST_F(PrivatePlayerManagerLayerTest, BuiltWithATipPerPrivateDirectionAndAHeartCostPerSeat) {
  // With two players only directions 0 and 2 have pieces and the onlookers' tip is missing. With
  // four the onlookers get a tip but no heart cost.
  struct Case {
    int players;
    std::vector<int> tips, hearts;
  } cases[] = {
      {4, {0, 1, 2, 3, mj::kWatchIndex}, {0, 1, 2, 3}},
      {2, {0, 2}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    auto layer = makeLayer(c.players);
    EXPECT_EQ(layer->getPrivateDirectionList(), c.tips);
    // Goes through all five directions whatever the player count, so a piece too many fails just
    // like a missing one. With two players, direction 1 must give null for both the tip and the
    // heart cost.
    for (int direction : {0, 1, 2, 3, mj::kWatchIndex}) {
      const bool tip = std::count(c.tips.begin(), c.tips.end(), direction) > 0;
      const bool heart = std::count(c.hearts.begin(), c.hearts.end(), direction) > 0;
      EXPECT_EQ(layer->getSpeechTipNode(direction) != nullptr, tip) << direction;
      EXPECT_EQ(layer->getHeartCostAnimNode(direction) != nullptr, heart) << direction;
      // A direction outside the list returned null above, so only an expected tip may be
      // dereferenced.
      if (tip) {
        EXPECT_FALSE(layer->getSpeechTipNode(direction)->isVisible());
      }
    }
    ASSERT_TRUE(layer->getPrivateHeadNode(mj::kBottomIndex)) << "the base's heads are private heads";
    ASSERT_TRUE(layer->getPrivateWatchNode());
    ASSERT_TRUE(layer->getSpeechNode());
    // Nothing happens for a direction without a piece.
    layer->updateSpeechTipNode(7, true, 3);
    // The onlookers have no heart cost in either case, so this call finds no node and must simply
    // return.
    layer->updateHeartCostAnimNode(mj::kWatchIndex, 8);
    // Takes the layer off the scene before the next case adds its own, so the two never overlap.
    layer->removeFromParent();
  }
}

TEST_F(PrivatePlayerManagerLayerTest, HeadsAndReadyMarksFollowTheDeskRecordsWhateverTheRound) {
  auto layer = makeLayer();
  layer->resetPrivatePlayerData(hostsDesk());
  EXPECT_EQ(layer->getPrivateHeadNode(mj::kRightIndex)->getNicknameLabel()->getString(), "右家");
  EXPECT_TRUE(layer->getPrivateHeadNode(mj::kTopIndex)->getOfflineSprite()->isVisible());
  EXPECT_TRUE(layer->getPrivateHeadNode(mj::kLeftIndex)->getInviteSprite()->isVisible());
  EXPECT_EQ(readyShown(*layer), (std::vector<int>{mj::kBottomIndex, mj::kRightIndex}));

  // The base hides ready marks outside the round's start; the private records keep them.
  layer->resetSeatData(nullptr);
  EXPECT_EQ(readyShown(*layer), (std::vector<int>{mj::kBottomIndex, mj::kRightIndex}));
  // Takes a player's uid, not a direction. The desk records seat 202 at the top, so the mark
  // appears there although his record has no ready entry.
  layer->showReady(202);
  EXPECT_EQ(readyShown(*layer), (std::vector<int>{mj::kBottomIndex, mj::kRightIndex, mj::kTopIndex}));
  // Dealing hides them all.
  layer->setIsDealing(true);
  EXPECT_TRUE(readyShown(*layer).empty());
  // Dealing has to end before the next records come, because the marks are expected to be visible
  // again below.
  layer->setIsDealing(false);

  // The right seat leaves: his head clears, the seat opens to invitations.
  auto desk = hostsDesk();
  // Index 1 is the right seat in the order hostsDesk returns.
  desk[1] = emptySeat(mj::kRightIndex, true);
  layer->resetPrivatePlayerData(desk);
  EXPECT_FALSE(layer->getPrivateHeadNode(mj::kRightIndex)->getNetImage()->isVisible());
  // The top mark is gone as well: showReady had raised it, but the new records still carry no
  // ready entry for 202, and they win.
  EXPECT_EQ(readyShown(*layer), std::vector<int>{mj::kBottomIndex});

  testsupport::tap(*layer->getPrivateHeadNode(mj::kLeftIndex));
  // Fatal on a wrong count, because the next check reads heads[0].
  ASSERT_EQ(target->heads.size(), 1u) << "an open seat is tapped to invite";
  EXPECT_EQ(target->heads[0], layer->getPrivateHeadNode(mj::kLeftIndex).get());
}

TEST_F(PrivatePlayerManagerLayerTest, ARoomReloadDrawsTheHeadsFromThePrivateManagersSeats) {
  auto layer = makeLayer();
  auto manager = mj::gMgr().getPrivateManager();
  // With the own player as host, the empty right seat shows its invitation at the end of the test.
  manager->setHostId(kOwnUid);
  // Positions are desk places, not directions. The own player at 1 is drawn at the bottom, so 201
  // at 3, two places on, lands at the top. Places 2 and 4 stay empty.
  manager->setDeskPlayers({{1, player(kOwnUid, {{"position", 1}, {"nickname", "房主"}})},
                           {3, player(201, {{"position", 3}, {"nickname", "对家"}, {"atroom", false}})}});
  // Converts the desk places into seats, so it comes after setDeskPlayers and before the room data
  // is read for the reload.
  manager->changeDeskToSeat();
  layer->resetGameRoomData(manager->getGameRoomData());
  EXPECT_EQ(layer->getPrivateHeadNode(mj::kBottomIndex)->getNicknameLabel()->getString(), "房主");
  EXPECT_EQ(layer->getPrivateHeadNode(mj::kTopIndex)->getNicknameLabel()->getString(), "对家");
  EXPECT_TRUE(layer->getPrivateHeadNode(mj::kTopIndex)->getLeaveSprite()->isVisible());
  EXPECT_TRUE(layer->getPrivateHeadNode(mj::kRightIndex)->getInviteSprite()->isVisible()) << "the host may invite";
}

TEST_F(PrivatePlayerManagerLayerTest, TheOnlookersBarCountsAndItsTipFollowsItsEnd) {
  auto layer = makeLayer();
  const auto& bar = layer->getPrivateWatchNode();
  // The second argument is the new count for the label, independent of how many heads the bar
  // holds: here one onlooker is added with a count of 4.
  EXPECT_TRUE(layer->addPrivateWatchNode(player(301), 4));
  EXPECT_FALSE(layer->addPrivateWatchNode(player(301), 5)) << "the same onlooker twice";
  EXPECT_EQ(bar->getNumLabel()->getString(), "5") << "the count takes the new number anyway";
  // Nobody with uid 999 was added, so the result is false, yet the label still takes the count
  // that came with the call.
  EXPECT_FALSE(layer->removePrivateWatchNode(999, 4));
  EXPECT_EQ(bar->getNumLabel()->getString(), "4");

  layer->updateSpeechTipNode(mj::kWatchIndex, true, 3);
  const auto tip = layer->getSpeechTipNode(mj::kWatchIndex);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->getTimeLabel()->getString(), "3s");
  // The right end of the bar's background in world coordinates, as the tip's left edge below is,
  // so the two can be compared whatever their parents are.
  const float oneHeadEnd = bar->convertToWorldSpace(pf::Vec2(bar->getBgContentSize().width, 0)).x;
  const float tipLeft = tip->convertToWorldSpace(pf::Vec2()).x;
  EXPECT_GT(tipLeft, oneHeadEnd);
  EXPECT_LT(tipLeft, oneHeadEnd + 20);

  EXPECT_TRUE(layer->addPrivateWatchNode(player(302), 5));
  // The position is checked only after this update. The second onlooker has made the bar longer,
  // and the tip must follow its new end.
  layer->updateSpeechTipNode(mj::kWatchIndex, true, 12);
  EXPECT_EQ(tip->getTimeLabel()->getString(), "12s");
  EXPECT_GT(tip->convertToWorldSpace(pf::Vec2()).x, tipLeft + 10) << "the tip moved with the longer bar";
  layer->updateSpeechTipNode(mj::kWatchIndex, false, 0);
  EXPECT_FALSE(tip->isVisible());

  testsupport::tap(*bar->getArrowButton());
  EXPECT_EQ(target->roomList, 1) << "the arrow reaches the overlay through the layer";
}

// 569 is half the screen width of 1138 and so the table's middle. A head at x 100 is 469 away from
// it, and its tip's centre must be nearer than that.
TEST_F(PrivatePlayerManagerLayerTest, SeatTipsFaceTheTableCentre) {
  auto layer = makeLayer();
  for (int direction : layer->getDirectionList()) {
    SCOPED_TRACE(direction);
    layer->updateSpeechTipNode(direction, true, 5);
    const auto tip = layer->getSpeechTipNode(direction);
    const float head = layer->getHeadNodeCenter(direction).x;
    const float tipCentre = worldCentre(*tip).x;
    // Towards the middle of the table, on whichever side of the head that is.
    EXPECT_LT(std::abs(tipCentre - 569), std::abs(head - 569));
    // A head at exactly 569 would already fail the check above, since no distance is below 0, so
    // the strict comparison leaves no undecided case.
    EXPECT_EQ(tip->getIsLeft(), head < 569);
    // The ready mark shares that side; a clip played while waiting must not cover it.
    auto ready = layer->getReadyNode(direction);
    // The mark is made visible before the rectangles are compared, as it would be while players
    // wait.
    ready->show();
    EXPECT_FALSE(worldRect(*tip).intersectsRect(worldRect(*ready->getReadyImage())));
  }
}

TEST_F(PrivatePlayerManagerLayerTest, PushToTalkReportsItsPhasesAndShowsTheSilence) {
  auto layer = makeLayer();
  const auto& button = layer->getSpeechNode();
  const pf::Vec2 at = worldCentre(*button);
  const pf::Vec2 head = layer->getHeadNodeCenter(mj::kBottomIndex);
  EXPECT_FLOAT_EQ(at.x, head.x - 90) << "90 points left of the own head's centre";
  EXPECT_FLOAT_EQ(at.y, head.y);
  // A complete press gives two phases and the second Began a third, so the count of 3 below shows
  // that the sideways move of 30 reported nothing.
  touches().dispatchTouch(pf::TouchPhase::Began, 0, at);
  touches().dispatchTouch(pf::TouchPhase::Ended, 0, at);
  touches().dispatchTouch(pf::TouchPhase::Began, 0, at);
  touches().dispatchTouch(pf::TouchPhase::Moved, 0, at + pf::Vec2(30, 0));
  EXPECT_EQ(target->speech.size(), 3u) << "30 points is not yet a cancel";
  touches().dispatchTouch(pf::TouchPhase::Moved, 0, at + pf::Vec2(0, 41));
  // The finger lifts after the cancel. The list must stay at four entries, with no onTouchEnded
  // behind onTouchCanceled, or a cancelled recording would also count as finished.
  touches().dispatchTouch(pf::TouchPhase::Ended, 0, at + pf::Vec2(0, 41));
  EXPECT_EQ(target->speech, (std::vector<std::string>{"onTouchBegan", "onTouchEnded", "onTouchBegan", "onTouchCanceled"}));

  EXPECT_FALSE(button->getSilence());
  layer->updateSpeechNode(pf::Table{{"isSilence", true}});
  EXPECT_TRUE(button->getSilence());
  EXPECT_TRUE(button->getSilenceSprite()->isVisible());
  EXPECT_FALSE(button->getMicSprite()->isVisible());
  // An absent table must leave the silence as it was; only an explicit false, as below, brings the
  // microphone back.
  layer->updateSpeechNode(std::nullopt);
  EXPECT_TRUE(button->getSilence()) << "no data changes nothing";
  layer->updateSpeechNode(pf::Table{{"isSilence", false}});
  EXPECT_TRUE(button->getMicSprite()->isVisible());
}

TEST_F(PrivatePlayerManagerLayerTest, ScreenshotOfTheHostsDeskWithOnlookers) {
  auto layer = makeLayer();
  layer->resetPrivatePlayerData(hostsDesk());
  layer->addPrivateWatchNode(player(301, {{"nickname", "围观甲"}}), 5);
  layer->addPrivateWatchNode(player(302, {{"nickname", "围观乙"}}), 6);
  layer->updateSpeechTipNode(mj::kWatchIndex, true, 4);
  layer->updateSpeechTipNode(mj::kRightIndex, true, 9);
  layer->updateHeartCostAnimNode(mj::kBottomIndex, 8);
  // Chosen to catch the heart line fully drawn. In the timeline of the animation's own test it is
  // hidden at 0.45 s, opaque at 0.63 s, half faded at 0.81 s and gone at 0.99 s.
  step(0.6f);
  const pf::Image shot = testsupport::screenshot("private_heads_with_marks");
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_TRUE(layer->getHeartCostAnimNode(mj::kBottomIndex)->getHeartLine()->isVisible());
  EXPECT_TRUE(onScreen(*layer->getPrivateHeadNode(mj::kBottomIndex)->getHostSprite()));
}

}  // namespace
}  // namespace testprivatetable
