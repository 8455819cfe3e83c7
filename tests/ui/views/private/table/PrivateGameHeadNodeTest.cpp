// A private seat head drawn from its record: the invite plus and tapping for the seats the viewer
// may fill, the offline mark before the left-the-room mark, the host-seat badge once per head.
#include "ui/views/private/table/PrivateGameHeadNode.h"

#include <gtest/gtest.h>

#include "ui/views/private/table/PrivateTableViewFixture.h"

namespace testprivatetable {
namespace {

class PrivateGameHeadNodeTest : public PrivateTableViewFixture {
 protected:
  mj::PrivateGameHeadNodePtr newHead() {
    auto head = mj::PrivateGameHeadNode::create();
    head->setPosition(300, 300);
    scene_->addChild(head);
    return head;
  }
};

TEST_F(PrivateGameHeadNodeTest, MarksFollowTheRecord) {
  struct Case {
    const char* name;
    mj::PrivatePlayerDataPtr record;
    bool invite, tappable, picture, offline, leave;
  } cases[] = {
      {"empty seat seen by the host", emptySeat(1, true), true, true, false, false, false},
      {"empty seat seen by anybody else", emptySeat(1, false), false, false, false, false, false},
      {"seated and here", seated(7, 1), false, true, true, false, false},
      {"seated, left the room", seated(7, 1, {{"atroom", false}}), false, true, true, false, true},
      {"offline and not in the room: offline only", seated(7, 1, {{"online", false}, {"atroom", false}}), false,
       true, true, true, false},
      {"offline", seated(7, 1, {{"online", false}}), false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto head = newHead();
    EXPECT_FALSE(head->getEnabled()) << "not tappable at creation";
    head->resetData(c.record);
    EXPECT_EQ(head->getInviteSprite()->isVisible(), c.invite);
    EXPECT_EQ(head->getEnabled(), c.tappable);
    EXPECT_EQ(head->getNetImage()->isVisible(), c.picture);
    EXPECT_EQ(head->getOfflineSprite()->isVisible(), c.offline);
    EXPECT_EQ(head->getLeaveSprite()->isVisible(), c.leave);
  }
}

TEST_F(PrivateGameHeadNodeTest, AnOccupiedSeatShowsNameGoldAndVipWithoutTheVipColour) {
  auto head = newHead();
  head->resetData(seated(7, 1, {{"nickname", "阿七"}, {"gold", 3400}, {"vipLevel", 5}}));
  EXPECT_EQ(head->getNicknameLabel()->getString(), "阿七");
  ASSERT_TRUE(head->getGoldLabel());
  EXPECT_EQ(head->getGoldLabel()->getString(), "3400");
  EXPECT_TRUE(head->getVipBadge()->isVisible());
  const pf::Color3B colour = head->getNicknameLabel()->getColor();
  EXPECT_EQ(colour, pf::Color3B(255, 255, 255)) << "the private table shows no VIP nickname colour";

  // The seat empties: everything of the player goes, the flame of the table stays.
  head->addFireEffect();
  const bool hasFlame = head->getFireSprite() != nullptr;
  head->resetData(emptySeat(1, false));
  EXPECT_FALSE(head->getNetImage()->isVisible());
  EXPECT_FALSE(head->getGoldPlate()->isVisible());
  EXPECT_FALSE(head->getVipBadge()->isVisible());
  EXPECT_EQ(head->getFireSprite() != nullptr, hasFlame);
  head->resetData(mj::PrivatePlayerDataPtr{});
  EXPECT_EQ(head->getPrivateData(), nullptr);
  EXPECT_FALSE(head->getNetImage()->isVisible());
}

TEST_F(PrivateGameHeadNodeTest, TheHostBadgeShowsOncePerHeadForThreeSeconds) {
  auto head = newHead();
  head->resetData(seated(7, 0, {{"isHost", true}}));
  EXPECT_TRUE(onScreen(*head->getHostSprite()));
  EXPECT_TRUE(shows(*head->getHostSprite(), "房主位置"));
  step(2.9f);
  EXPECT_TRUE(head->getHostSprite()->isVisible());
  step(0.2f);
  EXPECT_FALSE(head->getHostSprite()->isVisible());

  // The host's seat empties and fills again: no second badge.
  head->resetData(emptySeat(0, false, true));
  EXPECT_FALSE(head->getHostSprite()->isVisible());
  head->resetData(seated(7, 0, {{"isHost", true}}));
  EXPECT_FALSE(head->getHostSprite()->isVisible());
  head->showHostSprite();
  EXPECT_FALSE(head->getHostSprite()->isVisible());

  // Another head has its own chance; a non-host record hides a badge still showing.
  auto other = newHead();
  other->resetData(emptySeat(2, true, true));
  EXPECT_TRUE(other->getHostSprite()->isVisible());
  other->resetData(seated(8, 2));
  EXPECT_FALSE(other->getHostSprite()->isVisible());
  step(4);
  EXPECT_FALSE(other->getHostSprite()->isVisible());
}

}  // namespace
}  // namespace testprivatetable
