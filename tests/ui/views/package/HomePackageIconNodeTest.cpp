/*
 * Checks the package icon alone and inside the home board: which entries show a time label, when
 * that label refreshes and when the red point is lit. Two clocks run apart here: gClock feeds the
 * server time the label reads, while step() drives the scheduler that refreshes it, so a test can
 * move one and hold the other. Entries are built as plain tables, and an icon gets its entry and
 * its pair of flags through resetData before it joins the scene. The board tests reach their icons
 * through HomePackageBoardLayer instead and tap in world coordinates.
 */
#include "ui/views/package/HomePackageIconNode.h"

#include <gtest/gtest.h>

#include "services/utils/VKTime.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/KitFixture.h"
#include "ui/views/home/HomePackageBoardLayer.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using pf::Table;

// The server clock stands still unless a test moves it, so the label's refreshes are seen apart
// from the clock's seconds.
std::int64_t gClock = 1709740800;

class HomePackageIconNodeTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // gClock outlives each test, so seconds added by one test would shift the next one without
    // this reset.
    gClock = 1709740800;
    VKTime::setDeviceClock([] { return gClock; });
  }
  void TearDown() override {
    // Taken off before the base teardown so that nothing running later in the same program reads
    // gClock.
    VKTime::setDeviceClock(nullptr);
    KitFixture::TearDown();
  }
  // With a null end the endTimestamp key is left out altogether, so "no end" means a missing key
  // and not a null value.
  static Table entry(int pid, const Table& end, bool forever = false) {
    Table e{{"pid", pid}, {"iconUrl", "package_icon_" + std::to_string(pid) + ".png"}, {"isForever", forever}};
    if (!end.is_null()) e["endTimestamp"] = end;
    return e;
  }
  // The pair holds the goods flag first and the award flag second; the default lights neither.
  HomePackageIconNodePtr icon(const Table& data, float deltaTime, const Table& pair = Table::array({0, 0})) {
    auto made = std::make_shared<HomePackageIconNode>(data, deltaTime);
    made->resetData(data, pair);
    made->setPosition(300, 300);
    scene_->addChild(made);
    return made;
  }
};

TEST_F(HomePackageIconNodeTest, OnlyAnEntryWithAnEndThatIsNotForeverShowsTheTimeLeft) {
  struct Case {
    const char* what;
    Table data;
    const char* shown;  // null: no label
  };
  const Case cases[] = {
      {"no end", entry(7, nullptr), nullptr},
      {"forever, although an end is given", entry(7, gClock + 90, true), nullptr},
      {"an end in 90 s", entry(7, gClock + 90), "1分30秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto node = icon(c.data, 0);
    EXPECT_EQ(node->getTimeLabel()->isVisible(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(node->getTimeLabel()->getString(), c.shown);
    }
    // Both flags are on here, yet the point must stay hidden: a null entry leaves the flags unread
    // as well as the data.
    node->resetData(nullptr, Table::array({1, 1}));
    EXPECT_EQ(node->getData(), c.data) << "no entry: nothing changes";
    EXPECT_FALSE(node->getRedPoint()->isVisible());
    node->removeFromParent();
  }
}

// The first refresh comes 1 − deltaTime seconds after the start, then one each second; an end
// already past shows no time left until that first refresh hides the label for good.
TEST_F(HomePackageIconNodeTest, TheFirstRefreshWaitsOutTheBoardsSecond) {
  struct Case {
    float deltaTime;
    float firstRefresh;
  };
  for (const Case& c : {Case{0, 1}, Case{0.4f, 0.6f}, Case{0.75f, 0.25f}}) {
    SCOPED_TRACE(c.deltaTime);
    gClock = 1709740800;
    auto running = icon(entry(7, gClock + 10), c.deltaTime);
    auto ended = icon(entry(8, gClock - 5), c.deltaTime);
    EXPECT_EQ(ended->getTimeLabel()->getString(), "0秒");
    ++gClock;
    // With deltaTime 0.4 this stops at 0.55 s, just short of the refresh at 0.6 s; the clock has
    // already moved, so "10秒" shows that the label waits for its refresh. The next step ends at
    // 0.65 s and crosses it.
    step(c.firstRefresh - 0.05f);
    EXPECT_EQ(running->getTimeLabel()->getString(), "10秒") << "no refresh yet";
    EXPECT_TRUE(ended->getTimeLabel()->isVisible());
    step(0.1f);
    EXPECT_EQ(running->getTimeLabel()->getString(), "9秒");
    EXPECT_FALSE(ended->getTimeLabel()->isVisible());
    ++gClock;
    step(0.9f);  // 0.95 s after the first refresh
    EXPECT_EQ(running->getTimeLabel()->getString(), "9秒");
    step(0.1f);
    EXPECT_EQ(running->getTimeLabel()->getString(), "8秒") << "then every second";
    // The clock now stands 22 s after the start and the running entry ended at 10 s, so the next
    // refresh must hide its label too.
    gClock += 20;
    step(1);
    EXPECT_FALSE(running->getTimeLabel()->isVisible());
    EXPECT_FALSE(ended->getTimeLabel()->isVisible());
    running->removeFromParent();
    ended->removeFromParent();
  }
}

// Either flag of the kind's pair shows the point; a tap on the board clears the goods flag and
// hides the point even while the award flag is still on.
TEST_F(HomePackageIconNodeTest, ATapClearsTheGoodsFlagAndHidesThePoint) {
  struct Case {
    Table pair;
    bool shown;
  };
  const Case cases[] = {{Table::array({0, 0}), false},
                        {Table::array({1, 0}), true},
                        {Table::array({0, 1}), true},
                        {Table::array({1, 1}), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair.dump());
    auto board = HomePackageBoardLayer::create({pf::Vec2(300, 500), Table::array({entry(7, nullptr), entry(8, nullptr)}),
                                               0, Table{{"7", c.pair}, {"8", Table::array({0, 0})}}, nullptr});
    scene_->addChild(board);
    const auto& tapped = board->getBoardNode()->getIcons()[0];
    EXPECT_EQ(tapped->getRedPoint()->isVisible(), c.shown);
    tap(tapped->convertToWorldSpace(pf::Vec2(57, 57)));
    EXPECT_FALSE(tapped->getRedPoint()->isVisible());
    EXPECT_EQ(tapped->getRedPointData(), Table::array({0, c.pair[1]}));
    // For the pairs whose award flag was already on, this writes the value the flag has, and still
    // brings back the point that the tap hid.
    tapped->updateRedPoint(2, 1);
    EXPECT_TRUE(tapped->getRedPoint()->isVisible()) << "only the given entry is looked at";
    board->removeFromParent();
  }
}

TEST_F(HomePackageIconNodeTest, TheBoardShowsEachPacksPictureTimeAndPoint) {
  // The ends lie 1 h 1 min 40 s, 2 min 5 s and two days ahead, next to an entry without an end and
  // one that is forever, so one picture shows the different label lengths and the missing label.
  Table list = Table::array({entry(1, gClock + 3700), entry(4, nullptr), entry(7, gClock + 125), entry(15, nullptr, true),
                             entry(16, gClock + 86400 * 2)});
  KitAtlas::addPlist("res/texture/package_public.plist");
  KitAtlas::addPlist("res/texture/home.plist");
  Table red{{"1", Table::array({1, 0})}, {"4", Table::array({0, 0})}, {"7", Table::array({0, 1})},
            {"15", Table::array({0, 0})}, {"16", Table::array({1, 1})}};
  auto board = HomePackageBoardLayer::create({pf::Vec2(200, 560), list, 0, red, nullptr});
  scene_->addChild(board);
  step(0.2f);
  const auto& icons = board->getBoardNode()->getIcons();
  ASSERT_EQ(icons.size(), 5u);
  for (const auto& shown : icons) {
    // Every picture hangs from the icon's top edge, whatever its height.
    const pf::Rect box = shown->getIcon()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMaxY(), HomePackageIconNode::kSize);
  }
  testsupport::screenshot("home_package_icon_board");
}

}  // namespace
}  // namespace mj
