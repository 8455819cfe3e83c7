/*
 * Puts four ranking panels, two treasure chests, a lucky package and a rank-change tip on one
 * plain background, runs them for 0.3 s and takes a single picture. A node passes when enough
 * pixels inside its box differ from the background colour, so the checks show that something is
 * drawn there, not that it looks right. The closed chest and the rank-change tip appear in the
 * picture without a check of their own.
 */
#include <gtest/gtest.h>

#include "services/models/package/PackageManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "services/utils/VKTime.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/GameRankmatchInfoNode.h"
#include "ui/views/game/table/LuckyPackageNode.h"
#include "ui/views/game/table/RankChangeTipNode.h"
#include "ui/views/game/table/TreasureChestNode.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

class TableRewardScreenshotTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    VKTime::reset();
    // The cloth goes in first so that the nodes added later draw over it. Its red, green and blue
    // must stay equal to the constants in paintedPixels.
    scene_->addChild(pf::LayerColor::create(pf::Color4B{20, 80, 60, 255}));
  }
  void TearDown() override {
    VKTime::reset();
    SeatViewFixture::TearDown();
  }
  // How many pixels of the box differ from the table cloth.
  static int paintedPixels(const pf::Image& shot, int x0, int y0, int w, int h) {
    int painted = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const auto p = shot.pixel(x, y);
        // The three channel differences are summed: (30, 90, 70) gives 30 and still counts as
        // cloth, while a sum of 31 counts as painted.
        if (std::abs(p.r - 20) + std::abs(p.g - 80) + std::abs(p.b - 60) > 30) ++painted;
      }
    return painted;
  }
};

TEST_F(TableRewardScreenshotTest, RankPanelsChestAndLuckyPackageAtTheTable) {
  const std::int64_t now = VKTime::GetCurrentTime();
  const pf::Table ranking = {{"matchName", "周赛"},       {"signupHallIds", {3}}, {"startTimestamp", now - 60},
                             {"valueFormat", "胜%s局"},   {"rank", 4},           {"value", 12},
                             {"previousRank", 3},          {"previousValue", 14}};
  // A ranking that began a minute ago at rank 4, the same at rank 1, one that starts in an hour,
  // and one with nothing but a name. The lambdas change copies, so the base table stays as it was.
  const pf::Table states[] = {ranking,
                              [&] {
                                auto d = ranking;
                                d["rank"] = 1;
                                return d;
                              }(),
                              [&] {
                                auto d = ranking;
                                d["startTimestamp"] = now + 3600;
                                return d;
                              }(),
                              {{"matchName", "周赛"}}};
  std::vector<std::shared_ptr<GameRankmatchInfoNode>> panels;
  for (int i = 0; i < 4; ++i) {
    auto panel = std::make_shared<GameRankmatchInfoNode>();
    panel->setHallId(3);
    panel->setPosition(10 + 200 * i, 540);
    scene_->addChild(panel);
    panel->resetData(states[i]);
    panels.push_back(panel);
  }
  panels[0]->showTip();

  auto chest = std::make_shared<TreasureChestNode>();
  chest->setPosition(100, 300);
  scene_->addChild(chest);
  TreasureManager treasure;
  treasure.setProgress(5);
  chest->reloadProgress(treasure);

  auto closed = std::make_shared<TreasureChestNode>();
  closed->setPosition(260, 300);
  scene_->addChild(closed);
  // Both chests are fed from one manager, so the open chest must have read its 5 before this
  // lowers it to 3.
  treasure.setProgress(3);
  closed->reloadProgress(treasure);
  closed->onOpenBoxClicked();

  auto lucky = std::make_shared<LuckyPackageNode>();
  lucky->setPosition(80, 120);
  scene_->addChild(lucky);
  PackageManager packages;
  packages.setXingYunPackageState({pf::Table{{"gid", 1}}, 1, 2, 0, 1});
  lucky->reloadState(packages);

  auto tip = RankChangeTipNode::create(2, 5);
  tip->setPosition(700, 300);
  scene_->addChild(tip);
  step(0.3f);
  const pf::Image shot = testsupport::screenshot("table_rank_panels_chest_lucky_package");
  // The rows below are worked out for a screen 640 high: a panel at y 540 and 78 high covers rows
  // 22 to 99.
  ASSERT_EQ(shot.width(), 1138);
  // Top-left panels are drawn (the screenshot's rows count from the top).
  for (int i = 0; i < 4; ++i) EXPECT_GT(paintedPixels(shot, 10 + 200 * i, 640 - 540 - 78, 190, 78), 2000) << i;
  EXPECT_GT(paintedPixels(shot, 60, 640 - 340, 80, 80), 1000) << "the open chest";
  EXPECT_GT(paintedPixels(shot, 50, 640 - 150, 60, 60), 500) << "the lucky package";
}

}  // namespace
}  // namespace mj
