#include "ui/views/private/PrivateGuideRootLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "services/ManagerRegistry.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/guide/GuideManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/files/FileUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/engine/Director.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

using testsupport::tap;

// A stand-in hall: the four guided elements as buttons counting their taps, between two plain
// sibling nodes at the same z-order, on a hall root moved off the origin.
class PrivateGuideRootLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    gMgr().getUserDefaultManager();
    enterStore();
    statistics_->startSendEventScheduler();  // events stay queued where the test reads them
  }
  // The steps recorded under the event, in order (the last field of each label).
  std::vector<std::string> stages(int id) const {
    std::vector<std::string> found;
    for (const auto& event : statistics_->getAllEvent()) {
      // Takes what follows the last semicolon, so "a;b;3" gives "3". A label without one is taken
      // whole, because rfind then returns npos and npos + 1 wraps to 0.
      if (event.id == id) found.push_back(event.label.substr(event.label.rfind(';') + 1));
    }
    return found;
  }

  void buildHall(bool withInvite) {
    hall_ = std::make_shared<pf::Node>();
    // The offset makes local and scene coordinates differ: an element at (100, 250) in the hall
    // stands at (120, 260) in the scene, so a lift that merely copied the local position would
    // show up.
    hall_->setPosition(20, 10);
    runningScene().addChild(hall_, 1);
    // This node and "after" enclose the elements. With equal z-orders the order of adding decides,
    // so an element returned to the wrong place changes hallOrder.
    hall_->addChild(std::make_shared<pf::Node>(), 0, "before");
    struct Element {
      const char* name;
      pf::Vec2 at;
    };
    const Element elements[] = {{"RoomSpriteNode", {100, 250}},
                                {"PrivateHallNameNode", {420, 520}},
                                {"PrivateInviteNode", {900, 250}},
                                {"SearchSpriteNode", {380, 250}}};
    for (const Element& element : elements) {
      if (!withInvite && std::string(element.name) == "PrivateInviteNode") continue;
      auto face = pf::LayerColor::create(pf::Color4B(40, 120, 200, 255), 200, 120);
      auto button = VKButton::createWithNode(pf::Size(200, 120), face);
      button->setPosition(element.at);
      button->setClickedListener([this, name = std::string(element.name)](VKButton&, bool) { ++taps_[name]; });
      hall_->addChild(button, 0, element.name);
    }
    hall_->addChild(std::make_shared<pf::Node>(), 0, "after");
    root_ = LayerBase::create<PrivateGuideRootLayer>(hall_);
    root_->setOnFinished([this] { ++finished_; });
    runningScene().addChild(root_, 2);
  }

  // Valid only while a guide layer is shown: without one this dereferences null, and a layer of
  // another class makes the cast throw std::bad_cast.
  PrivateGuideLayer& shown() { return dynamic_cast<PrivateGuideLayer&>(*root_->getGuideLayer()); }
  std::vector<std::string> hallOrder() const {
    std::vector<std::string> names;
    for (const auto& child : hall_->getChildren()) names.push_back(child->getName());
    return names;
  }

  pf::NodePtr hall_;
  std::shared_ptr<PrivateGuideRootLayer> root_;
  std::map<std::string, int> taps_;
  int finished_ = 0;
};

TEST_F(PrivateGuideRootLayerTest, TheStepsFollowTheShareWaysAndTheLastButtonEndsTheGuide) {
  struct Case {
    bool withInvite;
    std::vector<int> steps;
    std::vector<std::string> begun, ended;  // statistics stages; the hall records stage 1 itself
  };
  // A step records its own number plus one as its stage, so steps 1, 2, 4 begin stages 2, 3, 5.
  // Stage 1 is ended by the start of the guide but not begun there, which is why ended has one
  // entry more.
  const Case cases[] = {{true, {1, 2, 3, 4}, {"2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}},
                        {false, {1, 2, 4}, {"2", "3", "5"}, {"1", "2", "3", "5"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withInvite ? "with a share way" : "without a share way");
    statistics_->clearAllEvent();
    buildHall(c.withInvite);
    finished_ = 0;
    root_->guideStartOnClicked();
    std::vector<int> seen;
    std::vector<std::string> titles;
    // The longest guide has 4 steps; the limit of 6 makes a guide that doesn't end fail the
    // comparison below instead of looping forever.
    for (int guard = 0; guard < 6 && root_->getGuideLayer(); ++guard) {
      seen.push_back(shown().getGuideId());
      titles.push_back(shown().getButton()->getTitleForState(kNormalButtonState).value_or(""));
      EXPECT_FALSE(gMgr().getGuideManager()->isPrivateGuideDone());
      tap(*shown().getButton());
      step(0.016f);
    }
    EXPECT_EQ(seen, c.steps);
    EXPECT_EQ(titles.back(), "结束引导");
    EXPECT_EQ(titles.front(), "下一步");
    EXPECT_TRUE(gMgr().getGuideManager()->isPrivateGuideDone());
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(stages(kLESinglePrivateGuideBegin), c.begun);
    EXPECT_EQ(stages(kLESinglePrivateGuideEnd), c.ended);
    root_->removeFromParent();
    hall_->removeFromParent();
    // The next case expects the guide not to be done while its steps run, so the flag set by this
    // one has to go.
    setValue(kIsPrivateGuideFinish, false);
  }
}

TEST_F(PrivateGuideRootLayerTest, ALiftedElementIsSeenButDeafAndComesBackAsItWas) {
  buildHall(true);
  auto room = std::dynamic_pointer_cast<VKButton>(hall_->getChildByName("RoomSpriteNode"));
  const pf::Vec2 onScreen = room->convertToWorldSpace(pf::Vec2());
  const auto order = hallOrder();
  root_->guideStartOnClicked();
  ASSERT_EQ(room->getParent(), &shown());
  EXPECT_EQ(room->convertToWorldSpace(pf::Vec2()), onScreen) << "lifted where it stood";
  EXPECT_FALSE(room->getEnabled());
  EXPECT_EQ(shown().getArrow(), nullptr) << "step 1 has no arrow";
  tap(*room);
  EXPECT_EQ(taps_["RoomSpriteNode"], 0) << "the blocker holds the lifted element";
  EXPECT_EQ(taps_["SearchSpriteNode"], 0);
  testsupport::screenshot("private_guide_step1");

  tap(*shown().getButton());
  EXPECT_EQ(room->getParent(), hall_.get());
  EXPECT_EQ(room->getPosition(), pf::Vec2(100, 250));
  EXPECT_TRUE(room->getEnabled());
  auto withoutBanner = order;
  // A lifted element is a child of the guide layer and missing from the hall's list. The tap has
  // returned the room and lifted the banner, so the expected order is the first one less the
  // banner.
  withoutBanner.erase(std::find(withoutBanner.begin(), withoutBanner.end(), "PrivateHallNameNode"));
  EXPECT_EQ(hallOrder(), withoutBanner) << "back in its drawing place; the banner is lifted now";
  ASSERT_NE(shown().getArrow(), nullptr) << "step 2 points up at the name banner";
  EXPECT_EQ(shown().getTipDir(), "top");
  while (root_->getGuideLayer()) tap(*shown().getButton());
  EXPECT_EQ(hallOrder(), order);
  tap(*room);
  tap(*hall_->getChildByName("SearchSpriteNode"));
  EXPECT_EQ(taps_["RoomSpriteNode"], 1) << "the hall works as before";
  EXPECT_EQ(taps_["SearchSpriteNode"], 1);
}

TEST_F(PrivateGuideRootLayerTest, ADisabledControlStaysDisabledAndTheRunningStepIsNotRunAgain) {
  buildHall(false);
  auto room = std::dynamic_pointer_cast<VKButton>(hall_->getChildByName("RoomSpriteNode"));
  // Disabled before the lift, so that giving the control back must restore its earlier state and
  // not simply enable it.
  room->setEnabled(false);
  root_->guideStartOnClicked();
  const auto first = root_->getGuideLayer();
  // Asking for the step already shown answers true and keeps the same layer.
  EXPECT_TRUE(root_->executeGuideStep(1));
  EXPECT_EQ(root_->getGuideLayer(), first);
  root_->removeGuideLayer();
  EXPECT_EQ(room->getParent(), hall_.get());
  EXPECT_FALSE(room->getEnabled());
  EXPECT_FALSE(root_->executeGuideStep(3)) << "no invite panel, no step 3";
}


// The hall hands its elements over (its getters), the banner inside a top bar of its own.
TEST_F(PrivateGuideRootLayerTest, HandedElementsAreLiftedFromTheirOwnPartsAndTheEndIsStoredWithTheNextSave) {
  auto hall = std::make_shared<pf::Node>();
  runningScene().addChild(hall, 1);
  auto topBar = std::make_shared<pf::Node>();
  topBar->setPosition(300, 560);
  hall->addChild(topBar, 0, "topBar");
  const auto element = [](pf::Node& parent, const pf::Vec2& at, const pf::Size& size, pf::Color4B colour) {
    auto face = pf::LayerColor::create(colour, size.width, size.height);
    face->setPosition(at);
    parent.addChild(face, 0);
    return face;
  };
  // No invite element is set, which has the same effect as a hall without that node: step 3 is
  // skipped.
  PrivateGuideElements elements;
  elements.roomSprite = element(*hall, {140, 200}, {300, 260}, {200, 120, 40, 255});
  elements.searchNode = element(*hall, {480, 200}, {300, 260}, {40, 140, 90, 255});
  elements.nameLabel = element(*topBar, {0, 0}, {520, 50}, {90, 60, 140, 255});
  // Made without a hall, so the guide depends on the elements handed over, and setElements has to
  // come before guideStartOnClicked.
  root_ = LayerBase::create<PrivateGuideRootLayer>();
  root_->setElements(elements);
  runningScene().addChild(root_, 2);

  root_->guideStartOnClicked();
  tap(*shown().getButton());
  ASSERT_EQ(shown().getGuideId(), 2);
  EXPECT_EQ(shown().getTipDir(), "top");
  EXPECT_EQ(elements.nameLabel->getParent(), &shown());
  step(0.3f);
  testsupport::screenshot("private_guide_step2");
  tap(*shown().getButton());
  EXPECT_EQ(elements.nameLabel->getParent(), topBar.get()) << "back in the top bar";
  ASSERT_EQ(shown().getGuideId(), 4) << "no invite panel, no step 3";

  const std::string file = pf::FileUtils::getInstance().getWritablePath() + kUserDefaultFileName;
  const auto onDisk = [&file] { return pf::FileUtils::getInstance().getStringFromFile(file); };
  step(0.2f);
  const std::string before = onDisk();
  tap(*shown().getButton());
  EXPECT_TRUE(gMgr().getGuideManager()->isPrivateGuideDone());
  step(0.05f);
  EXPECT_EQ(onDisk(), before) << "not yet on disk";
  // The local data takes one save at a time: the save that the step's statistics event asked for
  // (1 s) is already pending and carries the flag with it; no later than that it is on disk.
  step(0.06f);
  // Stops at the first change of the file and gives up after 60 frames of 1/60 s, one second; the
  // check after it tells the two endings apart.
  for (int frame = 0; frame < 60 && onDisk() == before; ++frame) step(1.0f / 60);
  EXPECT_NE(onDisk(), before);
  // Loads the state anew from the file; without it getValue could answer with the flag still held
  // in memory.
  gMgr().getUserDefaultManager()->initGameState();
  EXPECT_EQ(getValue(kIsPrivateGuideFinish), true) << "read back from the file";
  setValue(kIsPrivateGuideFinish, false);
}

}  // namespace
}  // namespace mj
