// The onlookers bar: at most two heads, the own head kept second once shown, the other place for
// the onlooker added last; the strip grows with its heads and the arrow reaches the target.
#include "ui/views/private/table/PrivateWatchNode.h"

#include <gtest/gtest.h>

#include "ui/views/private/table/PrivateTableViewFixture.h"

namespace testprivatetable {
namespace {

// Counts calls instead of keeping a flag, so an arrow that notified twice for one tap would be
// noticed.
struct ArrowTarget : mj::PrivateWatchNodeTarget {
  int taps = 0;
  void roomPlayerInfoOnClicked() override { ++taps; }
};

class PrivateWatchNodeTest : public PrivateTableViewFixture {
 protected:
  void SetUp() override {
    PrivateTableViewFixture::SetUp();
    freshBar();
  }
  // Starts over with an empty bar so that heads from one case do not carry into the next. On the
  // first call, from SetUp, there is no old bar to detach.
  void freshBar() {
    if (bar) bar->removeFromParent();
    bar = mj::PrivateWatchNode::create();
    bar->setPosition(40, 300);
    scene_->addChild(bar);
  }
  // Keeps the bar's own order, so comparing the result checks each head's place as well as who is
  // shown.
  std::vector<int> shownUids() const {
    std::vector<int> uids;
    for (const auto& head : bar->getHeadNodes()) uids.push_back(static_cast<int>(head->getUid()));
    return uids;
  }
  mj::PrivateWatchNodePtr bar;
};

TEST_F(PrivateWatchNodeTest, TheOwnHeadStaysSecondAndTheOtherPlaceShowsTheLastOnlooker) {
  struct Case {
    const char* name;
    // People are added in this order, and `shown` lists the first place and then the second. For
    // 1, own, 2: person 1 goes first, the own head second, and 2 replaces 1, which gives 2, own.
    // Without an own head, 1, 2, 3 keeps 1 and turns the second place over to 3.
    std::vector<int> added;
    std::vector<int> shown;
    bool hasSelf;
  } cases[] = {
      {"own head alone", {kOwnUid}, {kOwnUid}, true},
      {"own head first, then another", {kOwnUid, 1}, {1, kOwnUid}, true},
      {"another first, then own head", {1, kOwnUid}, {1, kOwnUid}, true},
      {"third replaces the other, never the own", {1, kOwnUid, 2}, {2, kOwnUid}, true},
      {"own head first, two others", {kOwnUid, 1, 2, 3}, {3, kOwnUid}, true},
      {"two others, then own head takes the second place", {1, 2, kOwnUid}, {1, kOwnUid}, true},
      {"three others: the second place turns over", {1, 2, 3}, {1, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshBar();
    // An add that replaces a head also returns true, so the result does not mean that the bar
    // grew.
    for (int uid : c.added) EXPECT_TRUE(bar->addHeadNode(player(uid)));
    EXPECT_EQ(shownUids(), c.shown);
    EXPECT_EQ(bar->getIsHasSelf(), c.hasSelf);
    for (const auto& head : bar->getHeadNodes()) {
      EXPECT_FALSE(head->getEnabled()) << "heads on the bar are not tappable";
      EXPECT_EQ(head->getNicknameLabel()->getString(), "牌友" + std::to_string(head->getUid()));
    }
  }
}

TEST_F(PrivateWatchNodeTest, RefusedAddsAndRemovesLeaveTheBarAsItWas) {
  EXPECT_FALSE(bar->addHeadNode(nullptr));
  EXPECT_FALSE(bar->removeHeadNode(1)) << "no heads yet";
  ASSERT_TRUE(bar->addHeadNode(player(1)));
  // Taken before the refused calls and compared after them, so a refusal that still resized the
  // strip would fail.
  const float oneHead = bar->getBgContentSize().width;
  EXPECT_FALSE(bar->addHeadNode(player(1))) << "the same onlooker twice";
  EXPECT_FALSE(bar->removeHeadNode(std::nullopt));
  EXPECT_FALSE(bar->removeHeadNode(2)) << "an uid not shown";
  EXPECT_EQ(shownUids(), std::vector<int>{1});
  EXPECT_FLOAT_EQ(bar->getBgContentSize().width, oneHead);
}

TEST_F(PrivateWatchNodeTest, TheStripFollowsItsHeadsAndRemovingTheOwnHeadClearsTheFlag) {
  const float empty = bar->getBgContentSize().width;
  bar->addHeadNode(player(kOwnUid));
  const float one = bar->getBgContentSize().width;
  bar->addHeadNode(player(1));
  const float two = bar->getBgContentSize().width;
  EXPECT_LT(empty, one);
  EXPECT_LT(one, two);
  // Every head lies inside the strip, the arrow at its end.
  const float right = bar->convertToWorldSpace(pf::Vec2(two, 0)).x;
  for (const auto& head : bar->getHeadNodes()) EXPECT_LT(worldCentre(*head).x, right);
  EXPECT_GT(worldCentre(*bar->getArrowButton()).x, worldCentre(*bar->getHeadNodes().back()).x);

  EXPECT_TRUE(bar->removeHeadNode(kOwnUid));
  EXPECT_FALSE(bar->getIsHasSelf());
  // Removing a head must give back exactly the width that one head had before.
  EXPECT_FLOAT_EQ(bar->getBgContentSize().width, one);
  // With the flag clear the next onlooker goes second.
  bar->addHeadNode(player(2));
  // Person 1 is still in the first place after the removal, so 2 takes the second.
  EXPECT_EQ(shownUids(), (std::vector<int>{1, 2}));
}

TEST_F(PrivateWatchNodeTest, CountShowsTheNumberAndTheArrowReachesTheTarget) {
  EXPECT_EQ(bar->getNumLabel()->getString(), "0");
  // The number is set on its own and not counted from the heads: the bar has none here and still
  // shows 5.
  bar->setNum(5);
  EXPECT_EQ(bar->getNumLabel()->getString(), "5");
  auto target = std::make_shared<ArrowTarget>();
  bar->setTarget(target);
  testsupport::tap(*bar->getArrowButton());
  EXPECT_EQ(target->taps, 1);
}

}  // namespace
}  // namespace testprivatetable
