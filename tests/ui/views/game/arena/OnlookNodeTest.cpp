/*
 * Checks which heads the onlooker panel picks from a list of watchers, and that its count and
 * width follow that list. The fixture stores the player's own uid first, because the choice of
 * heads depends on it. list() turns plain ids into members for reloadView(), and uidsOf() turns
 * the shown members back, so each expectation reads as a row of numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/arena/ArenaViewFixture.h"
#include "ui/views/game/arena/OnlookNode.h"

namespace mj {
namespace {

constexpr int kOwn = 78;

class OnlookNodeTest : public testsupport::ArenaViewFixture {
 protected:
  void SetUp() override {
    ArenaViewFixture::SetUp();
    // Without this, 78 would count as an ordinary watcher, and {11, 12, 78} would be expected to
    // show {78, 12} instead of {12, 78}.
    VKData()[kUid] = kOwn;
  }
  static ArenaMemberDataPtr member(int uid) {
    return ArenaMemberData::create({{"uid", uid}, {"nickname", "p" + std::to_string(uid)}, {"sex", uid % 2}});
  }
  // Keeps the given order, which matters: the last id is the newest watcher.
  static ArenaMemberDataArr list(const std::vector<int>& uids) {
    ArenaMemberDataArr members;
    for (int uid : uids) members.push_back(member(uid));
    return members;
  }
  static std::vector<int> uidsOf(const ArenaMemberDataArr& members) {
    std::vector<int> uids;
    for (const auto& m : members) uids.push_back(m->getUid());
    return uids;
  }
};

// At most two heads: the player himself (always last in the list when he watches) keeps the right
// place after the one before him; otherwise the newest watcher leads. The count is everybody.
TEST_F(OnlookNodeTest, HeadsCountAndWidthFollowTheList) {
  struct Case {
    const char* name;
    std::vector<int> onlookers;
    std::vector<int> heads;
    std::string count;
    float width;
  };
  // For {11, 12, 78} the player takes the right place and 12 stands before him; 11 gets no head
  // but still counts, giving "3". One head makes the panel 90 wide and two make it 150, however
  // long the list is.
  const Case cases[] = {
      {"the player alone", {kOwn}, {kOwn}, "1", 90},
      {"two others, then the player", {11, 12, kOwn}, {12, kOwn}, "3", 150},
      {"two others", {11, 12}, {12, 11}, "2", 150},
      {"three others", {11, 12, 13}, {13, 12}, "3", 150},
      {"one other", {11}, {11}, "1", 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = OnlookNode::create();
    addToScene(node);
    node->reloadView(list(c.onlookers));
    EXPECT_EQ(uidsOf(node->getShownMembers()), c.heads);
    ASSERT_EQ(node->getHeads().size(), c.heads.size());
    EXPECT_EQ(node->getCountLabel()->getString(), c.count);
    EXPECT_FLOAT_EQ(node->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(node->getContentSize().height, 60);
    EXPECT_FLOAT_EQ(node->getBackground()->getContentSize().width, c.width) << "the strip spans the whole panel";
    for (std::size_t i = 0; i < node->getHeads().size(); ++i)
      EXPECT_LT(node->getHeads()[i]->getPositionX(), c.width - OnlookNode::kCountWidth) << "heads stand left of the count";
    // Takes the panel out so that the next case starts without it in the scene.
    node->removeFromParent();
  }
}

// A reload replaces the heads: a watcher who left is gone and the panel shrinks.
TEST_F(OnlookNodeTest, AReloadReplacesTheHeads) {
  auto node = OnlookNode::create();
  addToScene(node);
  // Before the first reload the label already reads "0", not an empty text.
  EXPECT_EQ(node->getCountLabel()->getString(), "0");
  node->reloadView(list({11, 12, kOwn}));
  node->reloadView(list({kOwn}));
  // Going from three watchers to one drops head 12 and brings the width from 150 back to 90.
  EXPECT_EQ(uidsOf(node->getShownMembers()), std::vector<int>{kOwn});
  EXPECT_EQ(node->getHeads().size(), 1u);
  EXPECT_FLOAT_EQ(node->getContentSize().width, 90);
  EXPECT_EQ(node->getHeads()[0]->getNicknameLabel()->getString(), "p78");
}

}  // namespace
}  // namespace mj
