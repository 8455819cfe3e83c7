/*
 * Checks the gift-pack guide: when it appears, what its copy of the home menu's package entry and
 * its text bubble show, and what ends it. A test first fills the package manager with storeBox,
 * then asks the guide root for the guide through showGuide and reads the layer back with shown.
 * The box has to be filled first, because an empty one yields no guide. The device clock follows
 * the scheduler, so stepping frames is what makes the countdowns run.
 */
#include "ui/views/guide/PackageGuideLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "support/HeldStoragePackages.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/views/home/HomeMenuNode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKTime.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/guide/PackageGuideNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using pf::Table;

// Start of the test clock in seconds. A fixed start makes the countdowns independent of the day
// the tests run.
constexpr std::int64_t kNow = 1709740800;

// The gift-pack guide over a store screen's guide root, logged in, on the virtual clock.
class PackageGuideLayerTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // storeBox casts the package manager to this type without a check, so the factory must be in
    // place and an instance built earlier dropped before anyone asks for the manager again.
    gMgr().registerFactory<testsupport::HeldStoragePackages, PackageManager>(kPackageManagerPath);
    gMgr().clearManager(kPackageManagerPath);
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();
    // Adds the scheduler's time to the fixed start and cuts off fractions: after 1.5 s of steps
    // the clock reads kNow + 1.
    VKTime::setDeviceClock(
        [] { return kNow + static_cast<std::int64_t>(pf::Director::getInstance().getScheduler().getTime()); });
    services_->login = true;
    gMgr().getLoginManager()->setIsLogin(true);
    enter("StoreScene");
    settle();
  }
  void TearDown() override {
    // The test clock asks the Director's scheduler, so it is taken out before the base class tears
    // the scene down.
    VKTime::setDeviceClock(nullptr);
    SceneFixture::TearDown();
  }
  GuideRootLayer& root() { return *runningScene().getController()->getGuideRootLayer(); }
  // Null when there is no guide or the layer is of another type, so tests check it before reading
  // from it.
  PackageGuideLayer* shown() { return dynamic_cast<PackageGuideLayer*>(root().getGuideLayer().get()); }
  // A positive endsIn becomes an absolute time: entry(7, 60) ends a minute from now. entry(9, 0)
  // carries 0 as its end.
  static Table entry(int pid, std::int64_t endsIn) {
    return {{"pid", pid}, {"iconUrl", "package_icon_" + std::to_string(pid) + ".png"},
            {"endTimestamp", endsIn > 0 ? VKTime::GetCurrentTime() + endsIn : 0}};
  }
  static void storeBox(Table storage, int redPoints) {
    gMgr().getPackageManager()->setStorageInfo(storage);
    // One pack with an unseen goods counter per red point.
    Table counters = Table::object();
    // With redPoints 3 the keys are "1", "2" and "3", each holding [1, 0]. They are counted from 1
    // and need not match the pids in the box.
    for (int pid = 1; pid <= redPoints; ++pid) counters[std::to_string(pid)] = Table::array({1, 0});
    std::static_pointer_cast<testsupport::HeldStoragePackages>(gMgr().getPackageManager())->setStorageRedPointData(counters);
  }
  // The guide of pack 8, its entry ending in an hour, with the given texts.
  bool showGuide(const Table& texts, std::int64_t endsIn = 3600) {
    PackageGuideParams params;
    params.info = entry(8, endsIn);
    // This title replaces #packageName# in the bubble's text.
    params.packageConfig = {{"id", 8}, {"title", "超值礼包"}};
    params.guideConifg = texts;
    params.callback = [this](pf::Node&, VKButton&) { ++taps_; };
    return root().checkPackageStorage(params);
  }
  // Compares the sprite's frame with the cached one of that name. A null node or one that is no
  // sprite gives false.
  static bool shows(const pf::NodePtr& node, const std::string& frame) {
    auto* sprite = dynamic_cast<pf::Sprite*>(node.get());
    return sprite && sprite->getSpriteFrame() == pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(frame);
  }
  static const Table kDefaultText;
  int taps_ = 0;
};

// Key "0" holds the text for packs without one of their own. A pack's own text stands under its
// pid, like "8" in one of the cases further down.
const Table PackageGuideLayerTest::kDefaultText = {{"0", {{"guideText", "#packageName#还剩#endTimestamp#"}}}};

TEST_F(PackageGuideLayerTest, WithThreePacksTheCopyShowsTheBoxTheCountAndOnlyTheGuidedCountdown) {
  // Pack 7 ends sooner than the guided pack 8; the copy must still count down pack 8.
  const Table storage = Table::array({entry(7, 60), entry(8, 3600), entry(9, 0)});
  storeBox(storage, 3);
  ASSERT_TRUE(showGuide(kDefaultText));
  PackageGuideLayer* layer = shown();
  ASSERT_NE(layer, nullptr);
  const HomePackageNode& copy = *layer->getPackageNode();
  EXPECT_TRUE(copy.isVisible());
  EXPECT_TRUE(shows(copy.getIcon(), "home_btn_cflb1.png")) << "the box, not a single pack's icon";
  EXPECT_TRUE(copy.getRedPoint()->isVisible());
  EXPECT_EQ(copy.getRedPoint()->getLabel()->getString(), "3");
  ASSERT_TRUE(copy.getEndTimestamp().has_value());
  // Index 1 is pack 8, an hour away. Taking the nearest end would give pack 7's, a minute away.
  EXPECT_EQ(*copy.getEndTimestamp(), storage[1]["endTimestamp"].get<std::int64_t>());
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  // On a screen 640 high this is (151, 501), which puts the hand at (241, 461).
  EXPECT_EQ(copy.getPosition(), pf::Vec2(151, screen.height / 2 + 181)) << "over the home menu's entry";
  EXPECT_EQ(copy.getPosition(), HomeMenuNode::packageEntryPosition(screen));
  EXPECT_EQ(layer->getHand()->getPosition(), copy.getPosition() + pf::Vec2(90, -40));
  testsupport::screenshot("package_guide_three_packs");
}

TEST_F(PackageGuideLayerTest, TheCopyFollowsTheStorageEventsAndAnEmptyBoxEndsTheGuide) {
  storeBox(Table::array({entry(8, 3600)}), 1);
  ASSERT_TRUE(showGuide(kDefaultText));
  ASSERT_NE(shown(), nullptr);
  storeBox(Table::array({entry(8, 3600), entry(9, 0)}), 2);
  // This message makes the copy read the box again; it now finds two counters and shows "2".
  sendMsg("e_update_Storage_Info");
  EXPECT_EQ(shown()->getPackageNode()->getRedPoint()->getLabel()->getString(), "2");
  storeBox(Table::array(), 0);
  sendMsg("e_response_Common_Get_Info");
  EXPECT_EQ(root().getGuideLayer(), nullptr) << "nothing left to point at: no dark layer holding every touch";

  storeBox(Table::array(), 0);
  // The call returns true although no guide comes up, so the result alone does not tell whether
  // one is showing.
  EXPECT_TRUE(showGuide(kDefaultText));
  EXPECT_EQ(root().getGuideLayer(), nullptr) << "an empty box shows no guide at all";
}

TEST_F(PackageGuideLayerTest, OnlyTheDefaultTextEndsTheGuideWithTheOffer) {
  struct Case {
    const char* name;
    Table texts;
    std::int64_t endsIn;
    bool stays;
  };
  const Case cases[] = {
      {"default text, ended a second ago", kDefaultText, -1, false},
      {"default text, ends in two seconds", kDefaultText, 2, false},
      {"own text without placeholders", {{"0", {{"guideText", "x"}}}, {"8", {{"guideText", "快来领取"}}}}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeBox(Table::array({entry(8, 3600)}), 1);
    ASSERT_TRUE(showGuide(c.texts, c.endsIn));
    if (c.endsIn > 0) {
      ASSERT_NE(shown(), nullptr) << "still running before its end";
      // 256 steps of 1/64 s make 4 s, two past the end of the offer. 1/64 has an exact binary
      // value, so the steps add up without rounding.
      for (int i = 0; i < 4 * 64; ++i) step(1.0f / 64);
    }
    EXPECT_EQ(root().getGuideLayer() != nullptr, c.stays);
    // The case with its own text leaves its guide up; it must go before the next round or the end
    // of the test.
    root().removeGuideLayer();
  }
}

TEST_F(PackageGuideLayerTest, TheBubbleFillsThePackNameAndTheRemainingTime) {
  storeBox(Table::array({entry(8, 3600)}), 1);
  ASSERT_TRUE(showGuide(kDefaultText, 90));
  const PackageGuideNode* bubble = nullptr;
  // The bubble is found by its type among the layer's children.
  for (const auto& child : shown()->getChildren()) {
    if (auto* node = dynamic_cast<PackageGuideNode*>(child.get())) bubble = node;
  }
  ASSERT_NE(bubble, nullptr);
  // 90 seconds read as one minute thirty; one second of steps later 89 are left.
  EXPECT_EQ(bubble->getTextLabel()->getString(), "超值礼包还剩1分30秒");
  step(1);
  EXPECT_EQ(bubble->getTextLabel()->getString(), "超值礼包还剩1分29秒");
}

}  // namespace
}  // namespace mj
