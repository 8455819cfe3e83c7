/*
 * Checks the badge animation and the dialog that celebrates newly gained titles, from pure rules
 * up to timed playback. The mapping from id to family and the grid layout are tested as plain
 * functions, and a badge without its art is tested on empty search paths. The fixture then enters
 * the store screen, opens the dialog through its opener and advances the clock in small frames, so
 * tests can look at what is visible at given moments. Times within a test add up from the opening
 * of the dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/network/DownloadManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/SparkEffect.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/title/TitleAnimNode.h"
#include "ui/views/title/TitleCompleteAlertLayer.h"
#include "ui/views/title/TitleViews.h"
#include "platform/files/FileUtils.h"
#include "support/BackKey.h"
#include "support/CachedTitleIcons.h"
#include "support/ResourcePaths.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using Family = TitleAnimNode::Family;

// The ends of the ranges matter: 201 and 299 are Fire, while the round ids 200 and 300 on either
// side fall back to Blue, as do 101 and 104.
TEST(TitleAnimNodeTest, TheFamilyFollowsTheId) {
  const std::pair<int, Family> cases[] = {{104, Family::Blue}, {200, Family::Blue}, {201, Family::Fire},  {299, Family::Fire},
                                          {300, Family::Blue}, {302, Family::BigFire}, {101, Family::Blue}};
  for (const auto& [id, family] : cases) EXPECT_EQ(TitleAnimNode::familyOf(id), family) << id;
}

TEST(TitleAnimNodeTest, WithoutItsArtTheBadgeEndsAtOnceAndTheDialogIsNotMade) {
  pf::FileUtils::reset();  // no resources on the search paths
  auto badge = NodeBase::create<TitleAnimNode>(301);
  EXPECT_FALSE(badge->hasResources());
  int ended = 0;
  // No frame is stepped before the count is checked, so the callback has to run inside play()
  // itself; a caller waiting for the end is not left hanging when the art is missing.
  badge->play([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(badge->getChildrenCount(), 0u);
  EXPECT_EQ(TitleCompleteAlertLayer::create({AlertId::kCompleteTitle, {{"list", {101}}}, nullptr}), nullptr);
}

// Columns are 275 apart and centred on x = 569, half of 1138: three start at 569 - 275, four at
// 569 - 1.5 × 275 = 569 - 412.5, five at 569 - 550. Above five the titles are split evenly, so six
// become 3 + 3 and not 5 + 1. The middle of the grid lies 90 below the screen's, at 230.
TEST(TitleCompleteLayoutTest, AtMostFiveARowCentredBelowTheMiddle) {
  const pf::Size screen(1138, 640);
  struct Case {
    int count, rows, columns;
    float firstX, rowStep;
  };
  const Case cases[] = {{3, 1, 3, 569 - 275, 0}, {5, 1, 5, 569 - 550, 0}, {6, 2, 3, 569 - 275, 194}, {8, 2, 4, 569 - 412.5f, 194}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const auto layout = TitleCompleteAlertLayer::layoutFor(c.count, screen);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_FLOAT_EQ(layout.cells.front().x, c.firstX);
    EXPECT_FLOAT_EQ((layout.gridTop + layout.gridBottom) / 2, 320 - 90);
    if (c.rows > 1) {
      // The first and last cells lie in the top and bottom rows, so with two rows their distance
      // is one row step.
      EXPECT_FLOAT_EQ(layout.cells.front().y - layout.cells.back().y, c.rowStep);
    }
    EXPECT_GE(layout.buttonTop, 90);
    EXPECT_LE(layout.bannerY, 640 - 180);
  }
}

// The badge and the dialog with their generated art on a plain screen.
class TitleCelebrationTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  static void play(float seconds) {
    // Runs whole frames, rounding up: play(0.07f) takes 5 steps, or about 0.083 s. The slack of
    // 1e-4 keeps rounding in the summed t from adding a frame, so that play(0.1f) stays at 6.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) step(1.0f / 60);
  }
  std::shared_ptr<TitleCompleteAlertLayer> open(const std::vector<int>& ids) {
    // Null when the opener yields no dialog of this type, so the tests check the result before
    // using it.
    return std::dynamic_pointer_cast<TitleCompleteAlertLayer>(RewardAlertOpeners(alerts()).showTitleCompleteAlert(pf::Table(ids)));
  }
};

TEST_F(TitleCelebrationTest, TheBadgeCallsBackAfterTwoAndAHalfSeconds) {
  // One id from each family, so that all three animations keep the same length.
  for (int id : {104, 201, 302}) {
    SCOPED_TRACE(id);
    auto badge = NodeBase::create<TitleAnimNode>(id);
    ASSERT_TRUE(badge->hasResources());
    // The badge joins the running scene before it plays, so that the frames stepped below reach
    // it.
    runningScene().addChild(badge);
    int ended = 0;
    badge->play([&] { ++ended; });
    EXPECT_GT(badge->getChildrenCount(), 0u);
    play(2.45f);
    EXPECT_EQ(ended, 0);
    // 2.45 s and then 0.1 s more bracket the end at 2.5 s without depending on the exact frame.
    play(0.1f);
    EXPECT_EQ(ended, 1);
    badge->removeFromParent();
  }
}

TEST_F(TitleCelebrationTest, ThreeTitlesFlyInOneRowAndTheBackKeyWaitsASecond) {
  auto dialog = open({101, 102, 201});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getShareButton(), nullptr) << "sharing is off";
  const auto& confirm = dialog->getConfirmButton();
  ASSERT_NE(confirm, nullptr);
  // With no share button beside it, the confirm button stands in the middle.
  EXPECT_FLOAT_EQ(confirm->getPositionX(), dialog->getContentSize().width / 2);
  play(0.5f);
  testsupport::pressBackKey();
  EXPECT_FALSE(dialog->getHiding()) << "the back key is idle during the first second";
  play(0.45f);
  EXPECT_FALSE(confirm->isVisible());
  // Fatal, because the pictures are indexed below. They appear one after another: the first by
  // about 1 s, the second by 1.27 s and the third within the next half second.
  ASSERT_EQ(dialog->getPictures().size(), 3u);
  play(0.07f);  // 1.02 s
  EXPECT_TRUE(confirm->isVisible());
  EXPECT_TRUE(dialog->getPictures()[0]->isVisible());
  EXPECT_FALSE(dialog->getPictures()[1]->isVisible());
  play(0.25f);  // 1.27 s
  EXPECT_TRUE(dialog->getPictures()[1]->isVisible());
  EXPECT_FALSE(dialog->getPictures()[2]->isVisible());
  play(0.5f);
  EXPECT_TRUE(dialog->getPictures()[2]->isVisible());
  // By now the third picture has finished its flight and rests exactly in its layout cell.
  EXPECT_EQ(dialog->getPictures()[2]->getPosition(), dialog->getLayout().cells[2]);
  testsupport::pressBackKey();
  EXPECT_TRUE(dialog->getHiding()) << "after the first second the back key closes";
}

// The server switches WeChat sharing by a list of app versions: "0" every version, "-1" none,
// "-1,<versions>" every version but those.
TEST_F(TitleCelebrationTest, TheShareButtonFollowsTheServersListOfVersions) {
  // Read at run time, so the lists fit whatever version the tests run as. The case "1" means some
  // other version, so it relies on this code not being 1.
  const std::string thisVersion = std::to_string(gAppMiddleMgr().device_getVersionCode());
  const struct {
    std::string versions;
    bool shown;
  } cases[] = {{"0", true}, {thisVersion, true}, {"1," + thisVersion, true}, {"-1", false},
               {"-1," + thisVersion, false}, {"1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.versions);
    // Saved before the dialog opens, since the presence of the button is checked on the freshly
    // made dialog.
    gMgr().getOnlineParamManager()->saveParams(1, {{kConfigShareOpenWX, {{"0", c.versions}}}});
    auto dialog = open({101});
    ASSERT_NE(dialog, nullptr);
    // Fatal, because the share button is dereferenced below when it is expected.
    ASSERT_EQ(dialog->getShareButton() != nullptr, c.shown);
    if (c.shown) {
      EXPECT_LT(dialog->getConfirmButton()->getPositionX(), dialog->getShareButton()->getPositionX());
    }
    // Each dialog is hidden and given some frames to go, so the next case doesn't open on top of
    // it.
    dialog->hide(false);
    play(0.1f);
  }
}

// The speeds of the dialog's spark bursts, in the order they were started.
std::vector<float> sparkSpeeds(const pf::Node& node) {
  std::vector<float> speeds;
  for (const auto& child : node.getChildren()) {
    if (auto sparks = std::dynamic_pointer_cast<SparkEffect>(child)) speeds.push_back(sparks->getParticleSpeed());
    // Depth first: a child's own speed comes before those of its descendants, and siblings keep
    // their order in the tree.
    const auto below = sparkSpeeds(*child);
    speeds.insert(speeds.end(), below.begin(), below.end());
  }
  return speeds;
}

// Two bursts at 1000 start between 0.1 and 0.2 s and two at 650 between 0.55 and 0.65 s. The last
// check lists all four, so the first pair must still be in the tree when the second starts.
TEST_F(TitleCelebrationTest, TheGlowSparksFlyFastAndTheBannerSparksSlower) {
  auto dialog = open({101});
  ASSERT_NE(dialog, nullptr);
  play(0.1f);
  EXPECT_TRUE(sparkSpeeds(*dialog).empty());
  play(0.1f);  // 0.2 s
  EXPECT_EQ(sparkSpeeds(*dialog), (std::vector<float>{1000, 1000}));
  play(0.35f);  // 0.55 s
  EXPECT_EQ(sparkSpeeds(*dialog).size(), 2u);
  play(0.1f);  // 0.65 s
  EXPECT_EQ(sparkSpeeds(*dialog), (std::vector<float>{1000, 1000, 650, 650}));
}

TEST_F(TitleCelebrationTest, SixTitlesInTwoRows) {
  testsupport::cacheTitleIcons({101, 102, 103, 104, 201, 202});
  auto dialog = open({101, 102, 103, 104, 201, 202});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLayout().rows, 2);
  EXPECT_EQ(dialog->getLayout().columns, 3);
  play(3);
  // With three columns, picture 3 is the first of the second row and stands directly under picture
  // 0. Three seconds are enough for both to have landed.
  EXPECT_FLOAT_EQ(dialog->getPictures()[0]->getPositionY() - dialog->getPictures()[3]->getPositionY(), 194);
  testsupport::screenshot("title_complete_six");
}

}  // namespace
}  // namespace mj
