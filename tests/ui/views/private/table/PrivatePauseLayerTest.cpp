// The pause panel: the buttons of the role, continue turning to the restore notice, the end button
// only telling the target, and the tip behind the question mark with its 5 s.
#include "ui/views/private/table/PrivatePauseLayer.h"

#include <gtest/gtest.h>

#include "ui/views/private/table/PrivateTableViewFixture.h"

namespace testprivatetable {
namespace {

// Records what the panel reports, in order. The comparisons with a whole vector also catch a tap
// that is reported twice.
struct PauseTarget : mj::PrivatePauseLayerTarget {
  std::vector<std::string> calls;
  void pauseLayerContinueOnClicked() override { calls.push_back("continue"); }
  void pauseLayerFinishOnClicked() override { calls.push_back("finish"); }
};

class PrivatePauseLayerTest : public PrivateTableViewFixture {
 protected:
  // The target is set before the layer joins the scene. The fixture keeps its own pointer to it,
  // so the tests can read the calls.
  void SetUp() override {
    PrivateTableViewFixture::SetUp();
    layer = mj::PrivatePauseLayer::create();
    target = std::make_shared<PauseTarget>();
    layer->setTarget(target);
    scene_->addChild(layer);
  }
  // Half of the 1138 wide screen, where a single button stands and around which a pair is spread.
  static constexpr float kCentre = 569;
  mj::PrivatePauseLayerPtr layer;
  std::shared_ptr<PauseTarget> target;
};

// Walks one layer through player, host and player again, because the buttons are reused and must
// move and hide correctly on each change of role.
TEST_F(PrivatePauseLayerTest, CreatedHiddenThenTheButtonsOfTheRole) {
  EXPECT_FALSE(layer->isVisible());
  EXPECT_FALSE(layer->getContinueButton()) << "buttons are made on first need";
  EXPECT_FALSE(layer->getTipBox()->isVisible());

  layer->showBtn(false);
  EXPECT_TRUE(onScreen(*layer->getPausePanel()));
  EXPECT_FALSE(onScreen(*layer->getRestorePanel()));
  EXPECT_FALSE(layer->getFinishButton()) << "a seated player never gets the end button";
  ASSERT_TRUE(layer->getContinueButton());
  EXPECT_NEAR(worldCentre(*layer->getContinueButton()).x, kCentre, 0.5f);
  EXPECT_TRUE(shows(*layer->getContinueButton(), "继续本轮"));

  // Kept to compare identity: the second showBtn must move this very button, not make another one.
  const auto resume = layer->getContinueButton();
  layer->showBtn(true);
  EXPECT_EQ(layer->getContinueButton(), resume) << "kept and reused";
  ASSERT_TRUE(layer->getFinishButton());
  EXPECT_TRUE(shows(*layer->getFinishButton(), "结束本轮"));
  // With two buttons, end stands left of the centre and continue right of it, so the continue
  // button has left the middle it had when alone.
  EXPECT_LT(worldCentre(*layer->getFinishButton()).x, kCentre);
  EXPECT_GT(worldCentre(*layer->getContinueButton()).x, kCentre);
  // Both stand below the band.
  const float bandBottom = layer->getBackground()->convertToWorldSpace(pf::Vec2()).y;
  EXPECT_LT(worldCentre(*layer->getFinishButton()).y, bandBottom);

  layer->showBtn(false);
  EXPECT_FALSE(layer->getFinishButton()->isVisible()) << "the host's button hides for another role";
  // Continue has to return to the middle after having stood on the right; a position set only at
  // creation would fail here.
  EXPECT_NEAR(worldCentre(*layer->getContinueButton()).x, kCentre, 0.5f);
}

TEST_F(PrivatePauseLayerTest, ContinueShowsTheRestoreNoticeUntilShownAgain) {
  layer->showBtn(true);
  testsupport::tap(*layer->getContinueButton());
  EXPECT_EQ(target->calls, std::vector<std::string>{"continue"});
  EXPECT_FALSE(layer->getPausePanel()->isVisible());
  EXPECT_TRUE(onScreen(*layer->getRestorePanel()));
  EXPECT_TRUE(shows(*layer->getRestorePanel(), "牌局恢复中"));
  EXPECT_TRUE(shows(*layer->getRestorePanel(), "您已选择继续本局牌局，请耐心等待您的牌友确认。"));
  // Both buttons go with the pause panel, so the choice cannot be made a second time while the
  // notice is up.
  EXPECT_FALSE(layer->getContinueButton()->isVisible());
  EXPECT_FALSE(layer->getFinishButton()->isVisible());
  step(10);
  EXPECT_TRUE(onScreen(*layer->getRestorePanel())) << "stays until the controller acts";

  // showBtn has to undo the whole restoring state: the panels change back and the hidden buttons
  // return.
  layer->showBtn(true);
  EXPECT_TRUE(onScreen(*layer->getPausePanel()));
  EXPECT_FALSE(layer->getRestorePanel()->isVisible());
  EXPECT_TRUE(layer->getContinueButton()->isVisible());
}

// Unlike continue, end changes nothing on the panel itself; what follows is left to the target.
TEST_F(PrivatePauseLayerTest, EndOnlyTellsTheTarget) {
  layer->showBtn(true);
  testsupport::tap(*layer->getFinishButton());
  EXPECT_EQ(target->calls, std::vector<std::string>{"finish"});
  EXPECT_TRUE(onScreen(*layer->getPausePanel()));
  EXPECT_TRUE(layer->getFinishButton()->isVisible());
  EXPECT_TRUE(layer->getContinueButton()->isVisible());
}

TEST_F(PrivatePauseLayerTest, TheTipShowsForFiveSecondsAndASecondTapHidesItAtOnce) {
  layer->showBtn(false);
  const auto& tip = layer->getTipBox();
  testsupport::tap(*layer->getQuestionButton());
  EXPECT_TRUE(onScreen(*tip));
  EXPECT_TRUE(shows(*tip, mj::PrivatePauseLayer::kTipText));
  // It covers none of the panel's own lines and stays on the screen.
  const pf::Rect tipRect = worldRect(*tip);
  // Looks at the direct children of the panel and compares only labels, so the tip may overlap
  // sprites or other nodes.
  for (const auto& child : layer->getPausePanel()->getChildren()) {
    if (dynamic_cast<pf::Label*>(child.get())) {
      EXPECT_FALSE(tipRect.intersectsRect(worldRect(*child)));
    }
  }
  EXPECT_LE(tipRect.getMaxX(), 1138);
  // 4.9 s is just inside the 5 s and the further 0.2 s brings it to 5.1 s, so the limit is checked
  // from both sides.
  step(4.9f);
  EXPECT_TRUE(tip->isVisible());
  step(0.2f);
  EXPECT_FALSE(tip->isVisible());

  // Shown at 0 s, hidden at 1 s, shown again at 2 s. A first timer left running would hide the tip
  // at 5 s, only 3 s into the new showing. It must still stand at 4.5 s of that showing and be
  // gone at 5.1 s.
  testsupport::tap(*layer->getQuestionButton());
  step(1);
  testsupport::tap(*layer->getQuestionButton());
  EXPECT_FALSE(tip->isVisible()) << "the second tap hides it at once";
  step(1);
  testsupport::tap(*layer->getQuestionButton());
  EXPECT_TRUE(tip->isVisible());
  step(4.5f);
  EXPECT_TRUE(tip->isVisible()) << "a fresh 5 s, not what was left of the first";
  step(0.6f);
  EXPECT_FALSE(tip->isVisible());
}

// The tip is opened before the first picture, and continue is then tapped with the tip still up,
// so the second picture is taken from that state.
TEST_F(PrivatePauseLayerTest, Screenshot) {
  layer->showBtn(true);
  testsupport::tap(*layer->getQuestionButton());
  step(0.1f);
  const pf::Image host = testsupport::screenshot("private_pause_host_with_tip");
  // The picture has the full screen width on which kCentre and the tip's right limit rest.
  EXPECT_EQ(host.width(), 1138);
  testsupport::tap(*layer->getContinueButton());
  step(0.1f);
  testsupport::screenshot("private_pause_restoring");
}

}  // namespace
}  // namespace testprivatetable
