/*
 * Checks which buttons the start menu shows in each arrangement, where they stand and what a tap
 * reports, and that a ready mark can be hidden and shown in place. The fixture builds a menu in
 * the scene and wires it to a recording target, so a tap travels from screen point to button to
 * callback and ends up in a list the test can compare. The change-opponent arrangement is delayed,
 * so those tests have to step the clock before they look or tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/GameOnlineStartMenuNode.h"
#include "ui/views/game/table/GameReadyNode.h"
#include "ui/views/game/table/GameSingleStartMenuNode.h"

namespace mj {
namespace {

// Records each callback by name in the order it arrives. The up-room callback also checks that the
// button passed in is the menu's own, and copies the offered room at the moment of the tap, so a
// later arrangement that clears the menu's room leaves the recorded one intact.
struct MenuTarget : GameStartMenuNodeCallback {
  void startMenuNodeDidClickedBegin(GameStartMenuNode&) override { taps.push_back("begin"); }
  void startMenuNodeDidClickedChange(GameStartMenuNode&) override { taps.push_back("change"); }
  void startMenuNodeDidClickedUpRoom(GameStartMenuNode& node, VKButton& button) override {
    taps.push_back("upRoom");
    EXPECT_EQ(&button, node.getUpRoomBtn().get());
    offered = node.getUpRoomData();
  }
  std::vector<std::string> taps;
  std::optional<pf::Table> offered;
};

class GameStartMenuNodeTest : public testsupport::SeatViewFixture {
 protected:
  // Builds the requested menu type through the base class's create and adds it to the scene, which
  // tap tests need because they aim at world coordinates. The target is the fixture's own member,
  // so it lives as long as the test does.
  template <class Menu>
  std::shared_ptr<Menu> menu() {
    auto node = GameStartMenuNode::create<Menu>();
    node->setTarget(target);
    node->setPosition(569, 100);
    scene_->addChild(node);
    return node;
  }
  // The shown buttons by name, with their x relative to the menu.
  static std::map<std::string, float> shown(const GameStartMenuNode& node) {
    std::map<std::string, float> out;
    auto add = [&](const char* name, const VKButtonPtr& button) {
      // A missing button counts as hidden. Hidden buttons are left out of the map altogether, so
      // comparing maps checks in one go which buttons show, where they stand and that no others
      // do.
      if (button && button->isVisible()) out[name] = button->getPosition().x;
    };
    add("begin", node.getBeginBtn());
    add("change", node.getChangeBtn());
    add("change2", node.getChangeBtn2());
    add("upRoom", node.getUpRoomBtn());
    return out;
  }
  static pf::Vec2 centreOf(const VKButton& button) {
    // The centre is taken in the button's own space, half its content size from the lower left
    // corner, and then converted, so the result holds wherever the menu and its buttons are
    // placed.
    return button.convertToWorldSpace(pf::Vec2(button.getContentSize().width / 2, button.getContentSize().height / 2));
  }

  std::shared_ptr<MenuTarget> target = std::make_shared<MenuTarget>();
};

TEST_F(GameStartMenuNodeTest, ArrangementsPlaceTheirButtonsAndHideTheRest) {
  const pf::Table room = {{"roomId", 102}};
  using Show = std::function<void(GameStartMenuNode&)>;
  struct Case {
    const char* name;
    bool single;
    Show show;
    std::map<std::string, float> expected;
  };
  // With two buttons they stand 150 either side of the menu's centre, with three 195 either side
  // of the middle one, and a lone button stands at 0.
  const Case cases[] = {
      {"all, no room", false, [](GameStartMenuNode& n) { n.showAllItem(std::nullopt); }, {{"change", -150}, {"begin", 150}}},
      {"all with a room", false, [&](GameStartMenuNode& n) { n.showAllItem(room); },
       {{"upRoom", -195}, {"change", 0}, {"begin", 195}}},
      {"start only", false, [](GameStartMenuNode& n) { n.showOnlyStartItem(std::nullopt); }, {{"begin", 0}}},
      {"start only with a room", false, [&](GameStartMenuNode& n) { n.showOnlyStartItem(room); }, {{"upRoom", -150}, {"begin", 150}}},
      {"single, all", true, [](GameStartMenuNode& n) { n.showAllItem(std::nullopt); }, {{"begin", 0}}},
      // Single play has no other table to change to, and its full arrangement offers no room either.
      {"single, all with a room", true, [&](GameStartMenuNode& n) { n.showAllItem(room); }, {{"begin", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<GameStartMenuNode> node;
    if (c.single) node = menu<GameSingleStartMenuNode>();
    else node = menu<GameOnlineStartMenuNode>();
    EXPECT_TRUE(shown(*node).empty()) << "every button starts hidden";
    node->showOnlyChangeItem();  // a pending change-opponent show must not outlive the next arrangement
    c.show(*node);
    // The wait outlasts the two-second delay of the change-opponent show. Were that show still
    // pending, change2 would turn up in the map and the comparison would fail.
    step(2.5f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(shown(*node), c.expected);
    // The menu keeps a room exactly when it shows the up-room button: the single menu was given
    // one too, but must not hold on to it.
    EXPECT_EQ(node->getUpRoomData().has_value(), c.expected.count("upRoom") == 1);
    node->hideItem();
    EXPECT_FALSE(node->isVisible());
    node->removeFromParent();
  }
}

TEST_F(GameStartMenuNodeTest, ChangeOpponentAppearsAloneTwoSecondsLater) {
  auto node = menu<GameStartMenuNode>();
  node->showAllItem(pf::Table{{"roomId", 1}});
  node->showOnlyChangeItem();
  EXPECT_TRUE(shown(*node).empty());
  // Switching to change-opponent drops the room at once, before the delayed button appears.
  EXPECT_FALSE(node->getUpRoomData());
  // The two steps bracket the delay: nothing at 1.9 s, the button at 2.1 s.
  step(1.9f);
  EXPECT_TRUE(shown(*node).empty());
  step(0.2f);
  EXPECT_EQ(shown(*node), (std::map<std::string, float>{{"change2", 0}}));
}

TEST_F(GameStartMenuNodeTest, TapsReportToTheTargetWithTheOfferedRoom) {
  auto node = menu<GameStartMenuNode>();
  ASSERT_TRUE(node->getBeginBtn() && node->getChangeBtn() && node->getUpRoomBtn());
  EXPECT_EQ(node->getBeginBtn()->getTitleForState(kNormalButtonState), "开   始");
  EXPECT_EQ(node->getChangeBtn()->getTitleForState(kNormalButtonState), "换   桌");
  EXPECT_EQ(node->getChangeBtn2()->getTitleForState(kNormalButtonState), "换对手");
  EXPECT_EQ(node->getUpRoomBtn()->getTitleForState(kNormalButtonState), "升场挑战");
  node->showAllItem(pf::Table{{"roomId", 7}});
  tap(centreOf(*node->getBeginBtn()));
  tap(centreOf(*node->getChangeBtn()));
  tap(centreOf(*node->getUpRoomBtn()));
  EXPECT_EQ(target->taps, (std::vector<std::string>{"begin", "change", "upRoom"}));
  ASSERT_TRUE(target->offered);
  EXPECT_EQ((*target->offered)["roomId"].get<int>(), 7);
  node->showOnlyChangeItem();
  step(2.1f);
  // The change-opponent button is a separate button but reports through the same callback as the
  // change-table one, so the target cannot tell them apart by name.
  tap(centreOf(*node->getChangeBtn2()));
  EXPECT_EQ(target->taps.back(), "change");
}

TEST_F(GameStartMenuNodeTest, ReadyMarkHidesAndShowsInPlace) {
  auto mark = GameReadyNode::create();
  mark->setPosition(40, 50);
  scene_->addChild(mark);
  EXPECT_FALSE(mark->getReadyImage()->isVisible());
  // The node takes the image's size even while the image is hidden.
  EXPECT_EQ(mark->getContentSize(), mark->getReadyImage()->getContentSize());
  mark->show();
  EXPECT_TRUE(mark->getReadyImage()->isVisible());
  mark->clear();
  EXPECT_FALSE(mark->getReadyImage()->isVisible());
  EXPECT_TRUE(mark->isVisible()) << "the node stays in the scene";
  mark->show();
  // The image's lower left corner lies on the node's position, so hiding and showing again has not
  // shifted it.
  EXPECT_EQ(mark->getReadyImage()->convertToWorldSpace(pf::Vec2(0, 0)), pf::Vec2(40, 50));
}

}  // namespace
}  // namespace mj
