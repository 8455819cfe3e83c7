/*
 * Builds one screen of item icons from the fixture's catalogue and checks cell positions and a few
 * pixels of the picture taken of it. The grid asks its delegate for icons by index, and settle
 * runs the frames that the build and the cached pictures need. The award rows and the sign-in icon
 * share the picture, while the checks concern the grid and the background.
 */
#include <gtest/gtest.h>

#include "ui/uikit/AwardInfoMiddleNode.h"
#include "ui/uikit/AwardInfoNode.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/ItemFixture.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NewAwardInfoNode.h"
#include "ui/uikit/SignItemNode.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace {

// A bag-like grid of counted item icons over three award rows and a sign-in icon.
struct IconCells : mj::GridViewDelegate {
  std::vector<mj::ItemDataPtr> items;
  pf::NodePtr gridCellAtIndex(mj::GridViewLayer&, int index) override {
    auto icon = std::make_shared<mj::ItemNode>(pf::Table{{"needCount", true}});
    // Grid indexes start at 1 and the list at 0. An index past the list makes at throw, so the
    // list must be filled before the grid is built.
    icon->resetData(items.at(index - 1));
    return icon;
  }
};

class ItemGridScreenshotTest : public testsupport::ItemFixture {};

TEST_F(ItemGridScreenshotTest, AGridOfItemIconsWithCountsAndAwardRows) {
  // Lies behind everything else; its colour is what the pixel checks expect where no icon covers
  // it.
  scene_->addChild(pf::LayerColor::create(pf::Color4B(40, 60, 90, 255), 1138, 640), -1);
  auto cells = std::make_shared<IconCells>();
  const std::pair<int, long long> shown[] = {{1, 5},        {1, 10000001}, {2, 3},  {2, 0},         {4, 150},
                                             {1, 250000000}, {77, 42},      {5, 1}, {1, 99999900}, {4, 100000000}};
  for (const auto& [id, count] : shown) cells->items.push_back(item(id, count));

  auto grid = std::make_shared<mj::GridViewLayer>();
  grid->setTarget(cells)->setPosition(pf::Vec2(40, 250));
  grid->setContentSize(pf::Size(700, 360));
  grid->setCellNumber(static_cast<int>(std::size(shown)));
  grid->setColumn(5);
  grid->setCellSize(pf::Size(120, 120));
  // The pitch becomes 140, so five columns fill the 700-point view exactly, and two rows with 10
  // above and below make 300.
  grid->setCellPaddingSize(pf::Size(20, 20));
  grid->setViewPaddingRect(pf::Rect(0, 10, 0, 10));
  scene_->addChild(grid);
  grid->reloadView();

  auto row = std::make_shared<mj::AwardInfoNode>();
  row->setPosition(pf::Vec2(60, 180));
  row->resetDataArr(mj::ItemDataArr{item(1, 5000), item(4, 88), item(1, 120000)});
  scene_->addChild(row);
  auto middle = std::make_shared<mj::AwardInfoMiddleNode>();
  middle->setPosition(pf::Vec2(60, 110));
  middle->resetDataArr(mj::ItemDataArr{item(1, 20), item(4, 3), item(1, 999)}, pf::Color3B(255, 220, 80));
  scene_->addChild(middle);
  auto column = std::make_shared<mj::NewAwardInfoNode>();
  column->setPosition(pf::Vec2(820, 420));
  column->resetDataArr(mj::ItemDataArr{item(1, 300), item(4, 2)});
  scene_->addChild(column);
  auto sign = std::make_shared<mj::SignItemNode>(pf::Table{{"needCount", true}});
  sign->setPosition(pf::Vec2(980, 200));
  sign->setScale(0.69f);
  sign->resetData(item(1, 25));
  scene_->addChild(sign);

  // Each call runs three frames, 45 in all, which leaves room for ten cells at one a frame and for
  // their pictures.
  for (int i = 0; i < 15; ++i) settle();
  ASSERT_EQ(grid->getContainer()->getChildrenCount(), std::size(shown));
  const pf::Image image = testsupport::screenshot("item_grid_awards");
  ASSERT_EQ(image.width(), 1138);
  ASSERT_EQ(image.height(), 640);
  // The 300-point content hugs the top of the 360-point view: the first row's centres lie 80 below
  // the view's top edge at 610. The third icon (a timed card, no frame) shows its picture there.
  EXPECT_EQ(grid->getCell(1)->convertToWorldSpace(pf::Vec2(60, 60)), pf::Vec2(110, 530));
  EXPECT_EQ(grid->getCell(3)->convertToWorldSpace(pf::Vec2(60, 60)), pf::Vec2(390, 530));
  // Image rows count from the top and scene y from the bottom, so 530 becomes row 110. The colour
  // is the one the fixture gave item 2.
  const auto card = image.pixel(390, 640 - 530);
  EXPECT_EQ(card, (pf::Image::Pixel{60, 140, 220, 255}));
  // The octagon cuts the picture's corner.
  const auto corner = image.pixel(390 - 57, 640 - 530 - 57);
  // The point is 57 of the 60 points from the cell's centre to its edge, both across and up.
  EXPECT_EQ(corner, (pf::Image::Pixel{40, 60, 90, 255}));
  const auto background = image.pixel(5, 5);
  EXPECT_EQ(background, (pf::Image::Pixel{40, 60, 90, 255}));
}

}  // namespace
