/*
 * Checks the picker of chat faces on an alert stack: its grid, its place on the screen, and the
 * ways it closes. A tapped face travels from its button through the picker to the target, where
 * ChosenFaces records the button's tag. The target has to be set after the picker is pushed,
 * because pushing puts the stack's controller in its place. Whether a picker is open is read from
 * the stack's own list.
 */
#include "ui/views/friend/FriendChatFaceLayer.h"

#include <gtest/gtest.h>

#include "platform/engine/Director.h"
#include "services/configs/fromExcel/FaceConfig.h"
#include "support/DrawnScreen.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/KitFixture.h"

namespace mj {
namespace {

// Keeps the tags in the order they arrive, so a test sees both which face was chosen and that it
// was reported once.
struct ChosenFaces : FriendChatFaceLayerTarget {
  std::vector<int> tags;
  void friendChatFaceLayerOnClicked(FriendChatFaceLayer&, VKButton& button) override { tags.push_back(button.getTag()); }
};

class FriendChatFaceLayerTest : public testsupport::KitFixture {
 protected:
  // The face table is loaded before a picker is created, since the picker builds its buttons from
  // it.
  void SetUp() override {
    KitFixture::SetUp();
    FaceConfig().reload();
    stack_ = LayerBase::create<AlertRootLayer>();
    scene_->addChild(stack_, 10);
  }
  // Opened as the chat panel opens it: the stack makes its controller the target, so the panel's
  // own target comes after the push.
  FriendChatFaceLayerPtr open(const ViewTargetPtr& target) {
    auto picker = FriendChatFaceLayer::create();
    stack_->pushAlertLayer(picker);
    picker->setTarget(target);
    picker->setStartShowPos(pf::Vec2(569, 340));
    picker->show();
    step(0.3f);
    return picker;
  }
  // Searches the stack's list for this very picker, so another open dialog is not mistaken for it.
  bool isOpen(const AlertLayerBasePtr& picker) const {
    const auto& open = stack_->getAlertArr();
    return std::find(open.begin(), open.end(), picker) != open.end();
  }
  // Takes half the content size in the node's own space and converts it, so the result is a world
  // point fit for a tap.
  static pf::Vec2 centreOf(const pf::Node& node) {
    const pf::Size size = node.getContentSize();
    return node.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
  }

  std::shared_ptr<AlertRootLayer> stack_;
};

TEST_F(FriendChatFaceLayerTest, EveryFaceHasAPlaceFourToARowInTableOrder) {
  const struct {
    std::size_t faces;
    // The number of faces divided by four, rounded up: 13 and 14 need a fourth row, 12 fill three
    // exactly, and none need no row.
    int rows;
  } counts[] = {{14, 4}, {13, 4}, {12, 3}, {1, 1}, {0, 0}};
  for (const auto& c : counts) EXPECT_EQ(FriendChatFaceLayer::rowCount(c.faces), c.rows) << c.faces << " faces";

  auto picker = FriendChatFaceLayer::create();
  const auto& buttons = picker->getFaceButtons();
  ASSERT_EQ(buttons.size(), 14u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Tags count from 1, so the button at index 0 carries tag 1.
    EXPECT_EQ(buttons[i]->getTag(), static_cast<int>(i) + 1);
    EXPECT_FLOAT_EQ(buttons[i]->getScale(), 0.85f);
    EXPECT_EQ(buttons[i]->getOnScale(), 0.84f);
  }
  // Four rows: the last one holds the faces 13 and 14 at the two left places.
  auto y = [&](std::size_t i) { return buttons[i]->getPosition().y; };
  EXPECT_GT(y(0), y(4));
  EXPECT_GT(y(8), y(12));
  EXPECT_FLOAT_EQ(y(12), y(13));
  EXPECT_FLOAT_EQ(buttons[12]->getPosition().x, buttons[0]->getPosition().x);
  EXPECT_FLOAT_EQ(buttons[13]->getPosition().x, buttons[1]->getPosition().x);
  EXPECT_EQ(picker->getFaceArea()->getContentSize(), pf::Size(550, 360));
}

TEST_F(FriendChatFaceLayerTest, WhereverItGrowsFromThePickerStandsBelowTheScreensCentre) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Vec2 points[] = {{569, 340}, {100, 600}, {1000, 40}};
  for (const pf::Vec2& point : points) {
    auto picker = FriendChatFaceLayer::create();
    picker->setStartShowPos(point);
    const auto& root = picker->getRootNode();
    // The root sits on the start point, which differs each time, yet its centre must come out at
    // the same place: the middle across and 20 below the middle in height.
    EXPECT_EQ(root->getPosition(), point);
    const pf::Vec2 centre = centreOf(*root);
    EXPECT_NEAR(centre.x, screen.width / 2, 0.01) << point.x << "," << point.y;
    EXPECT_NEAR(centre.y, screen.height / 2 - 20, 0.01) << point.x << "," << point.y;
  }
}

TEST_F(FriendChatFaceLayerTest, AChosenFaceGoesToTheTargetAndClosesThePicker) {
  struct Case {
    const char* name;
    bool hasTarget;
  };
  for (const Case c : {Case{"target", true}, Case{"target without the callback", false}}) {
    SCOPED_TRACE(c.name);
    // Only ChosenFaces takes the callback; the plain node does not. With the plain node as target
    // nothing is recorded, but the picker must close all the same.
    auto chosen = std::make_shared<ChosenFaces>();
    auto stranger = std::make_shared<NodeBase>();
    auto picker = open(c.hasTarget ? ViewTargetPtr(chosen) : ViewTargetPtr(stranger));
    // Index 5 is the sixth face, hence the expected tag 6.
    tap(centreOf(*picker->getFaceButtons()[5]));
    step(0.3f);
    EXPECT_EQ(chosen->tags, c.hasTarget ? std::vector<int>{6} : std::vector<int>{});
    EXPECT_FALSE(isOpen(picker));
  }
}

TEST_F(FriendChatFaceLayerTest, ATapOutsideOrTheBackKeyClosesItWithoutAFace) {
  const struct {
    const char* name;
    std::function<void()> close;
  } ways[] = {{"tap outside", [] { tap(pf::Vec2(20, 20)); }}, {"back key", [this] { stack_->backKeyOnClicked(); }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    auto chosen = std::make_shared<ChosenFaces>();
    auto picker = open(chosen);
    // Comes before the closing step to show that a tap which hits the frame but no face leaves the
    // picker open.
    tap(centreOf(*picker->getFrame()));  // inside the frame, on no face
    step(0.3f);
    ASSERT_TRUE(isOpen(picker));
    way.close();
    step(0.3f);
    EXPECT_FALSE(isOpen(picker));
    EXPECT_TRUE(chosen->tags.empty());
  }
}

TEST_F(FriendChatFaceLayerTest, ScreenshotOfThePicker) {
  open(std::make_shared<ChosenFaces>());
  testsupport::screenshotWithAllArt("friend_chat_faces");
}

}  // namespace
}  // namespace mj
