/*
 * Drives the gift-pack button and the board of offers against a clock tied to the scheduler, so
 * one call to step moves both the animations and the countdowns. The helpers entry and box build
 * the tables the views are fed, while button and board put a view into the scene with the shared
 * recorder as its target. Each test then reads the view's nodes for what is on screen and the
 * recorder for what was reported. Data has to be built after SetUp, because an entry's end time is
 * taken from the clock installed there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/uikit/KitFixture.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/VKTime.h"
#include "ui/views/home/HomePackageBoardLayer.h"
#include "ui/views/home/HomePackageNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using pf::Table;

constexpr std::int64_t kNow = 1709740800;

// The home controller and content root as the gift-pack views see them: they count what they hear.
class Recorder : public HomePackageNodeTarget, public HomePackageBoardTarget, public HomePackageBoardLayerTarget {
 public:
  void homePackageCountDownFinish(HomePackageNode&) override { ++countDownsFinished; }
  void homePackageBoardOnClickd(HomePackageBoardNode&, HomePackageIconNode& icon) override {
    clickedPids.push_back(icon.getPackageId());
  }
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer&) override { ++closed; }
  int countDownsFinished = 0;
  std::vector<int> clickedPids;
  int closed = 0;
};

// gtest builds a new fixture object for each test, so the recorder's counts start from zero every
// time.
class HomePackageTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // The cast drops the fraction: a scheduler time of 3.55 reads as kNow + 3. Countdown checks
    // therefore depend on which whole second has been reached.
    VKTime::setDeviceClock(
        [] { return kNow + static_cast<std::int64_t>(pf::Director::getInstance().getScheduler().getTime()); });
  }
  void TearDown() override {
    // The clock is installed through a static setter and would outlive the fixture, so it is taken
    // out before the base class tears down.
    VKTime::setDeviceClock(nullptr);
    KitFixture::TearDown();
  }
  // endsIn is in seconds from the current clock. Zero or less makes an offer without an end:
  // endTimestamp is 0 and isForever is true.
  static Table entry(int pid, std::int64_t endsIn) {
    return {{"pid", pid}, {"iconUrl", "package_icon_" + std::to_string(pid) + ".png"},
            {"endTimestamp", endsIn > 0 ? VKTime::GetCurrentTime() + endsIn : 0}, {"isForever", endsIn <= 0}};
  }
  // Every offer gets a redPointData record under its pid as text, whatever redPoints says, so only
  // totalRedPoint varies between boxes holding the same offers. The records are filled before info
  // is moved into the result, since the loop still has to read it.
  static Table box(Table info, int redPoints = 0) {
    Table red = Table::object();
    for (const Table& e : info) red[std::to_string(e["pid"].get<int>())] = Table::array({1, 0});
    return {{"info", std::move(info)}, {"totalRedPoint", redPoints}, {"redPointData", red}};
  }
  // Frames are compared by identity, not by name. A null node or one that is not a sprite gives
  // false.
  static bool shows(const pf::NodePtr& node, const std::string& frame) {
    auto* sprite = dynamic_cast<pf::Sprite*>(node.get());
    return sprite && sprite->getSpriteFrame() == pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(frame);
  }
  // The button stays in the scene until the caller removes it, which matters when a test makes
  // several.
  HomePackageNodePtr button() {
    auto made = std::make_shared<HomePackageNode>();
    made->setTarget(recorder);
    made->setPosition(900, 450);
    scene_->addChild(made);
    return made;
  }
  // The board opens over the home screen from its package button: the home atlas and the button's
  // are loaded.
  HomePackageBoardLayerPtr board(const Table& list) {
    KitAtlas::addPlist(PlistResConfig::HOME_PLIST);
    KitAtlas::addPlist(HomePackageNode::kAtlas);
    // Every offer on the board starts with a red point record, which lets the tap test watch a
    // badge disappear.
    Table red = Table::object();
    for (const Table& e : list) red[std::to_string(e["pid"].get<int>())] = Table::array({1, 0});
    auto layer = HomePackageBoardLayer::create({pf::Vec2(300, 500), list, 0, red, recorder});
    layer->setTarget(recorder);
    scene_->addChild(layer);
    return layer;
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(HomePackageTest, TheFaceFollowsTheStoredOffersAndTheFirstOneWithAnEnd) {
  struct Case {
    const char* what;
    Table info;
    int redPoints;
    const char* icon;
    float shift;
    // Seconds until the end the button should count down to, or nullopt when no countdown is
    // expected.
    std::optional<std::int64_t> endsIn;
  };
  const Case cases[] = {
      {"one offer with an end: its own icon moved right", Table::array({entry(7, 3700)}), 1, "package_icon_7.png",
       HomePackageNode::kSingleShift, 3700},
      {"the first without an end, the second with one", Table::array({entry(7, 0), entry(8, 125)}), 2,
       "home_btn_cflb1.png", 0, 125},
      {"no offer has an end", Table::array({entry(7, 0), entry(8, 0)}), 0, "home_btn_cflb1.png", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = button();
    node->resetData(box(c.info, c.redPoints));
    EXPECT_TRUE(shows(node->getIcon(), c.icon));
    EXPECT_EQ(node->getIcon()->getTag(), HomePackageNode::kIconTag);
    const pf::Size size = node->getContentSize();
    EXPECT_FLOAT_EQ(node->getIcon()->getPositionX(), size.width / 2 + c.shift);
    EXPECT_FLOAT_EQ(node->getTimeLabel()->getPositionX(), size.width / 2 + c.shift) << "the countdown under the icon";
    EXPECT_EQ(node->getRedPoint()->isVisible(), c.redPoints > 0);
    EXPECT_EQ(node->getTimeLabel()->isVisible(), c.endsIn.has_value());
    EXPECT_EQ(node->getTimeBacking()->isVisible(), c.endsIn.has_value());
    if (c.endsIn) {
      // No step runs between building the cases and this check, so the clock gives the same second
      // in both places. In the second case pid 7 has no end, so the expected 125 comes from pid 8.
      EXPECT_EQ(node->getEndTimestamp(), VKTime::GetCurrentTime() + *c.endsIn);
      EXPECT_EQ(node->getTimeLabel()->getString(), getRemainTime(VKTime::GetCurrentTime() + *c.endsIn));
    } else {
      EXPECT_EQ(node->getEndTimestamp(), std::nullopt);
    }
    node->removeFromParent();
  }
}

TEST_F(HomePackageTest, AnEmptyBoxShowsNoBadgeAndNullDataIsIgnored) {
  auto node = button();
  node->resetData(box(Table::array({entry(7, 60), entry(8, 0)}), 2));
  // The box before this one set a visible badge, so seeing it afterwards shows that null left the
  // old state in place.
  node->resetData(nullptr);
  EXPECT_TRUE(node->getRedPoint()->isVisible());
  // A total of 3 with no offers: the count alone must not bring up the badge.
  node->resetData(box(Table::array(), 3));
  EXPECT_FALSE(node->getRedPoint()->isVisible());
  EXPECT_FALSE(node->getTimeLabel()->isVisible());
}

TEST_F(HomePackageTest, TheCountdownRefreshesEachSecondAndTellsTheTargetWhenItEnds) {
  auto node = button();
  node->resetData(box(Table::array({entry(7, 0), entry(8, 3)})));
  EXPECT_EQ(node->getTimeLabel()->getString(), "3秒");
  step(1.05f);
  EXPECT_EQ(node->getTimeLabel()->getString(), "2秒");
  // The steps now add up to 3.55 seconds, which the clock reads as 3 when the test starts on a
  // whole second. That equals the end time and does not yet finish the countdown; the next step
  // reaches 4.05, read as 4, and does.
  step(2.5f);
  EXPECT_EQ(recorder->countDownsFinished, 0) << "the end itself still counts as running";
  step(0.5f);  // past the end
  EXPECT_EQ(recorder->countDownsFinished, 1);
  EXPECT_FALSE(node->getTimeLabel()->isVisible());
  EXPECT_FALSE(node->getTimeBacking()->isVisible());
  step(1);
  EXPECT_EQ(recorder->countDownsFinished, 1) << "the countdown stopped";
}

TEST_F(HomePackageTest, WhileTheBoardIsOpenTheButtonShowsItsOpenFaceWithoutBadgeOrCountdown) {
  auto node = button();
  node->resetData(box(Table::array({entry(7, 60), entry(8, 0)}), 2));
  node->showUI(false);
  // The flag is false in the state where the board is open, so it must not be read as "a board is
  // showing".
  EXPECT_FALSE(node->getIsShowBoardLayer());
  EXPECT_TRUE(shows(node->getIcon(), "home_btn_cflb.png"));
  EXPECT_FALSE(node->getRedPoint()->isVisible());
  EXPECT_FALSE(node->getTimeLabel()->isVisible());
  node->resetData(box(Table::array({entry(7, 60), entry(8, 0)}), 2));  // a refresh keeps them hidden
  EXPECT_FALSE(node->getRedPoint()->isVisible());
  EXPECT_FALSE(node->getTimeLabel()->isVisible());
  // Going back takes a new box, and the badge returns from its total of 1.
  node->showUI(true, box(Table::array({entry(7, 60), entry(8, 0)}), 1));
  EXPECT_TRUE(shows(node->getIcon(), "home_btn_cflb1.png"));
  EXPECT_TRUE(node->getRedPoint()->isVisible());
  EXPECT_TRUE(node->getTimeLabel()->isVisible());
}

TEST_F(HomePackageTest, FiveOffersMakeABoardOfFourAndOneHangingFromTheButton) {
  Table list = Table::array();
  // Only pid 2 gets an end; it sits at index 1, since pids start at 1 and icons at 0.
  for (int pid = 1; pid <= 5; ++pid) list.push_back(entry(pid, pid == 2 ? 90 : 0));
  auto layer = board(list);
  const auto& icons = layer->getBoardNode()->getIcons();
  ASSERT_EQ(icons.size(), 5u);
  const float cell = HomePackageBoardNode::kCell;
  const pf::Rect rect = layer->getBoardNode()->getBoardRect();
  // Five offers at four to a row need two rows, so the height holds two cells and the width four,
  // each with a margin on both sides.
  EXPECT_FLOAT_EQ(rect.size.height, 2 * cell + 2 * HomePackageBoardNode::kMargin);
  EXPECT_FLOAT_EQ(rect.size.width, 4 * cell + 2 * HomePackageBoardNode::kMargin);
  EXPECT_EQ(pf::Vec2(rect.getMinX(), rect.getMaxY()), pf::Vec2(300, 500)) << "top-left corner at the button";
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(icons[i]->getPositionY(), icons[0]->getPositionY());
    EXPECT_FLOAT_EQ(icons[i]->getPositionX(), icons[0]->getPositionX() + static_cast<float>(i) * cell);
    EXPECT_EQ(icons[i]->getTag(), static_cast<int>(i));
  }
  EXPECT_FLOAT_EQ(icons[4]->getPositionX(), icons[0]->getPositionX()) << "the fifth starts the second row";
  // Y grows upwards, so a lower row has a smaller y.
  EXPECT_FLOAT_EQ(icons[4]->getPositionY(), icons[0]->getPositionY() - cell);
  EXPECT_TRUE(icons[1]->getTimeLabel()->isVisible());
  EXPECT_FALSE(icons[0]->getTimeLabel()->isVisible());
  step(0.1f);
  testsupport::screenshot("home_package_board_open");
}

TEST_F(HomePackageTest, TapsOnTheBoardKeepItOpenAndATapOutsideClosesIt) {
  auto layer = board(Table::array({entry(1, 0), entry(2, 0), entry(3, 0)}));
  const pf::Rect rect = layer->getBoardNode()->getBoardRect();
  const auto& icons = layer->getBoardNode()->getIcons();
  ASSERT_TRUE(icons[2]->getRedPoint()->isVisible());
  tap(icons[2]->convertToWorldSpace(pf::Vec2(57, 57)));
  EXPECT_EQ(recorder->clickedPids, std::vector<int>{3});
  EXPECT_FALSE(icons[2]->getRedPoint()->isVisible()) << "a tapped icon drops its badge";
  tap(pf::Vec2(rect.getMinX() + 4, rect.getMinY() + 4));  // the margin between the icons and the edge
  EXPECT_EQ(recorder->closed, 0);
  EXPECT_NE(layer->getParent(), nullptr);
  // This point is 40 to the right of the board and 40 below it. The closing is reported on the tap
  // itself, before the layer leaves the scene.
  tap(pf::Vec2(rect.getMaxX() + 40, rect.getMinY() - 40));
  EXPECT_EQ(recorder->closed, 1);
  step(0.05f);
  EXPECT_NE(layer->getParent(), nullptr) << "it fades away first";
  // That makes 0.15 seconds since the tap, by which time the fade has ended and the layer is
  // detached.
  step(0.1f);
  EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(HomePackageTest, ARefreshLeavingOneOfferClosesTheBoardAndMoreLayItOutAgain) {
  auto layer = board(Table::array({entry(1, 0), entry(2, 0), entry(3, 0)}));
  layer->reloadView(Table::array({entry(1, 0), entry(2, 0)}));
  EXPECT_EQ(layer->getBoardNode()->getIcons().size(), 2u);
  // Laying out again starts from transparent, and the layer is fully opaque within the next 0.15
  // seconds.
  EXPECT_EQ(layer->getOpacity(), 0);
  step(0.15f);
  EXPECT_EQ(layer->getOpacity(), 255);
  layer->reloadView(Table::array({entry(1, 0)}));
  // After an outside tap the layer is still attached at 0.05 seconds, so being gone by now shows
  // that this path skips the fade.
  step(0.05f);
  EXPECT_EQ(layer->getParent(), nullptr) << "one offer left: the board closes at once";
  EXPECT_EQ(recorder->closed, 0) << "only an outside tap reports the closing";
}

}  // namespace
}  // namespace mj
