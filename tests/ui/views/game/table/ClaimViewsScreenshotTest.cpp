#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/mahjongLogic/MjAction.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatActionAnimateNode.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/game/table/SeatHostNode.h"
#include "ui/views/game/table/SeatPairGroupNode.h"
#include "platform/render/LayerColor.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using namespace MjAction;

class ClaimViewsScreenshot : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)), -1);
  }
  // The picture's pixel at a point of the design area (y up).
  static pf::Image::Pixel at(const pf::Image& shot, const pf::Vec2& p) {
    return shot.pixel(static_cast<int>(p.x), 640 - 1 - static_cast<int>(p.y));
  }
  static pf::Vec2 centreOf(const pf::Node& node) {
    return node.convertToWorldSpace(pf::Vec2(node.getContentSize().width / 2, node.getContentSize().height / 2));
  }
};

TEST_F(ClaimViewsScreenshot, ClaimMenuWithAWordPlayingAtASeat) {
  auto menu = SeatActionMenuNode::create(2);
  scene_->addChild(menu);
  // Every button the round model can offer, in its order.
  menu->show({kChow, kPeng, kAnGang, kTing, kDouble, kDrawWin, kPass});
  auto words = SeatActionAnimateNode::create();
  words->setPosition(569, 420);
  scene_->addChild(words);
  words->playAnimWithCCS("node_table_peng_fonts");
  step(0.5f);  // the row of seven has arrived; the word still holds
  const pf::Image shot = testsupport::screenshot("claim_menu");
  ASSERT_EQ(shot.width(), 1138);
  // A yellow claim face under the pong icon's edge, the grey pass face at the end of the row.
  const auto& buttons = menu->getButtons();
  const auto pong = at(shot, centreOf(*buttons[1]) + pf::Vec2(0, -45));
  EXPECT_GT(pong.r, 200);
  EXPECT_GT(pong.g, 150);
  EXPECT_LT(pong.b, 120);
  const auto pass = at(shot, centreOf(*buttons[6]) + pf::Vec2(0, -45));
  EXPECT_NEAR(pass.r, pass.g, 12);
  EXPECT_NEAR(pass.g, pass.b, 12);
  // The whole row is on screen: the last round face ends inside the right edge.
  const auto& face = *buttons[6]->getNormalBackground();
  EXPECT_LE(face.convertToWorldSpace(pf::Vec2(face.getContentSize().width, 0)).x, 1138.5f);
}

// The double button with its first-time hand and ring shows art only, through a whole turn of
// the ring's eight frames and the hand's two pictures.
TEST_F(ClaimViewsScreenshot, TheDoubleButtonAndItsPointingHandDrawNoMissingPicture) {
  auto menu = SeatActionMenuNode::create(2);
  scene_->addChild(menu);
  menu->show({kDouble, kDrawWin, kPass});
  ASSERT_TRUE(menu->getDoubleHand());
  std::set<std::string> missing;
  for (int i = 0; i < 10; ++i) {
    step(0.125f);
    for (const std::string& key : testsupport::drawnPlaceholders(*menu)) missing.insert(key);
  }
  testsupport::screenshot("claim_menu_double_hand");
  EXPECT_EQ(missing, std::set<std::string>{});
}

TEST_F(ClaimViewsScreenshot, MeldPanelWithTwoChows) {
  auto panel = SeatPairGroupNode::create();
  scene_->addChild(panel);
  panel->showGroup({PairData::createChow(2, 3), PairData::createChow(4, 3)});
  step(0.05f);
  const pf::Image shot = testsupport::screenshot("meld_panel");
  // The pale cell backgrounds stand left of the back button.
  for (const auto& cell : panel->getListNode()->getChildren()) {
    const auto bed = at(shot, cell->convertToWorldSpace(pf::Vec2(-8, -90)));
    EXPECT_GT(bed.r, 200);
    EXPECT_GT(bed.g, 200);
  }
}

TEST_F(ClaimViewsScreenshot, AutoPlayBar) {
  auto bar = SeatHostNode::create();
  scene_->addChild(bar);
  bar->show();
  step(0);
  const pf::Image shot = testsupport::screenshot("host_bar");
  // The dark strip lies along the bottom edge, the table above it.
  const auto strip = at(shot, pf::Vec2(60, 40));
  EXPECT_LT(strip.g, 90);
  const auto felt = at(shot, pf::Vec2(60, 300));
  EXPECT_EQ(felt.g, 100);
  ASSERT_TRUE(bar->getCancelButton());
  EXPECT_NEAR(centreOf(*bar->getCancelButton()).x, 569, 1);
}

}  // namespace
}  // namespace mj
