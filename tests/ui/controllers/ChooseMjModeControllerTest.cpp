/*
 * Opens the mode chooser on a running client and follows the player between the hall list, the
 * room picker and the home screen. The entry parameters decide what comes up: none gives the list,
 * isRoomPick gives the picker, and hallId names its hall, with 203 used when it is absent. The
 * fixture logs in and marks the tutorial finished, so a test about the tutorial has to undo that
 * before it enters. Tests then act through the controller or by taps, let the screen settle, and
 * read visibility, scene names, positions or drawn pixels.
 */
#include "ui/controllers/ChooseMjModeController.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/GuideRootLayer.h"
#include "platform/files/FileUtils.h"
#include "ui/views/chooseMjMode/HomeRoomCell.h"
#include "ui/views/public/SceneMenuNode.h"
#include "support/DarkInk.h"
#include "support/DrawnScreen.h"
#include "support/ScreenBox.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using testsupport::tap;

class ChooseMjModeControllerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the pictures named from the source root
    logIn();
    // A player past the tutorial, unless a test says otherwise.
    gMgr().getUserDefaultManager();
    gMgr().getGuideManager()->setMainlineGuideFinish();
  }
  // The tutorial's home step is done; its step on the chooser is next.
  static void atTutorialsChooserStep() {
    // Writes the stored values directly, undoing the finish set in SetUp. The progress table is
    // keyed by step number as text, so with "1" done the next step is 2, the id the tutorial test
    // expects. Call it before entering the chooser.
    setValue(kIsGuideFinish, false);
    setValue(kGuideProgress, pf::Table{{"1", true}});
  }
  void enterChooser(const pf::Table& params = pf::Table()) {
    enter("ChooseMjModeScene", params);
    settle();
  }
  // Looks the controller up anew at each call, so it follows a re-entry. The cast gives null on
  // another screen and the result is dereferenced, so call it only while the chooser is running.
  ChooseMjModeController& chooser() {
    return *std::dynamic_pointer_cast<ChooseMjModeController>(runningScene().getController());
  }
  ChooseMjModeRootLayer& root() { return *chooser().getChooseRootLayer(); }
  // A node that was not created and one that is hidden both count as not shown, which lets tests
  // ask about the picker before it exists.
  static bool shown(const pf::NodePtr& node) { return node && node->isVisible(); }
  void pressBack() {
    ScreenFixture::pressBack();
    settle();
  }
};

TEST_F(ChooseMjModeControllerTest, WithoutParametersTheHallListShowsThreeRowsOfTwo) {
  enterChooser();
  EXPECT_FALSE(chooser().getisRoomPick());
  auto list = root().getMjModeListView();
  ASSERT_TRUE(shown(list));
  // The picker does not exist yet: it is made when first needed, not hidden behind the list.
  EXPECT_FALSE(root().getRoomByMjMode());
  const std::vector<int> ids = gMgr().getHallManager()->getShowOnlineHallIdList();
  ASSERT_EQ(ids.size(), 6u);
  EXPECT_EQ(ids[0], 203);
  EXPECT_EQ(ids[1], 206);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    auto button = list->getHallButton(ids[i]);
    ASSERT_TRUE(button) << ids[i];
    // Halls fill the rows left to right, then downwards. The fourth, i = 3, lands in row 1, column
    // 1: left edge 345 + 392 = 737 and middle 470 - 150 = 320.
    const int row = static_cast<int>(i) / 2, column = static_cast<int>(i) % 2;
    EXPECT_FLOAT_EQ(button->getBoundingBox().getMinX(), 345 + column * 392.0f) << ids[i];
    EXPECT_FLOAT_EQ(button->getBoundingBox().getMidY(), 320 + 150 - row * 150.0f) << ids[i];
  }
  testsupport::screenshot("choose_mj_mode_hall_list");
}

TEST_F(ChooseMjModeControllerTest, ASecondHallReusesThePickerWithItsRoomsAndAnOpaqueDetail) {
  enterChooser({{"isRoomPick", true}});
  auto picker = root().getRoomByMjMode();
  ASSERT_TRUE(shown(picker)) << "the picker of 203 without a hall id";
  ASSERT_TRUE(picker->getHallData());
  EXPECT_EQ(picker->getHallData()->getId(), 203);
  EXPECT_EQ(picker->getDetailLabel()->getOpacity(), RoomPickerNode::kDetailOpacity);
  const pf::Image shot = testsupport::screenshot("choose_mj_mode_room_picker");
  // The quick-start node reaches the screen's bottom edge; its drawn plate ends above it, so the
  // bottom rows are the same with and without the button.
  picker->getQuickStartBtn()->setVisible(false);
  const pf::Image without = testsupport::screenshotWithAllArt("choose_mj_mode_room_picker_no_start");
  picker->getQuickStartBtn()->setVisible(true);
  const pf::Rect box = testsupport::screenBox(*picker->getQuickStartBtn());
  // Guards the pixel comparison: if the node did not reach the bottom row, equal pixels there
  // would prove nothing about its plate.
  ASSERT_LT(box.getMinY(), 1) << "the node reaches the bottom edge";
  int changedBottomPixels = 0;
  for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
    // The row height() - 1 is the lowest of the image, so just that one row is compared, across
    // the width of the button.
    const auto a = shot.pixel(x, shot.height() - 1), b = without.pixel(x, without.height() - 1);
    // The comparison yields 0 or 1, so the sum counts pixels that differ in at least one colour
    // channel. Alpha is left out.
    changedBottomPixels += a.r != b.r || a.g != b.g || a.b != b.b;
  }
  EXPECT_EQ(changedBottomPixels, 0) << "the button is cut by the bottom edge";

  pressBack();
  EXPECT_TRUE(shown(root().getMjModeListView())) << "six halls: back goes to the list";
  EXPECT_FALSE(shown(picker));
  tap(*root().getMjModeListView()->getErRenHallButton());
  // The pointer comparison proves that the node is refilled rather than rebuilt. Whatever one hall
  // sets must therefore be reset for the next: the detail goes from kDetailOpacity for hall 203 to
  // 255 for 201.
  EXPECT_EQ(root().getRoomByMjMode(), picker) << "the same picker";
  EXPECT_TRUE(shown(picker));
  EXPECT_FALSE(shown(root().getMjModeListView()));
  EXPECT_EQ(picker->getHallData()->getId(), 201);
  EXPECT_EQ(picker->getDetailLabel()->getString(), picker->getHallData()->getDetail());
  EXPECT_EQ(picker->getDetailLabel()->getOpacity(), 255);
  EXPECT_TRUE(shown(picker->getModeLogo()));
  const auto& rooms = gMgr().getRoomManager()->getRoomListWithHallId(201);
  // The picker has a fixed number of cells. Those beyond the hall's rooms must be hidden and
  // disabled as well, or a cell left from the hall before could still take a tap.
  for (int i = 0; i < RoomPickerNode::kCellCount; ++i) {
    const bool hasRoom = i < static_cast<int>(rooms.size());
    EXPECT_EQ(picker->getRoomButtons()[i]->isVisible(), hasRoom) << i;
    EXPECT_EQ(picker->getRoomButtons()[i]->getEnabled(), hasRoom) << i;
    if (hasRoom) {
      EXPECT_EQ(picker->cellOf(i).getData()->getRoomId(), rooms[i].getRoomId()) << i;
    }
  }
  // Two presses for two levels: from the picker to the list, then from the list home.
  pressBack();
  pressBack();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

TEST_F(ChooseMjModeControllerTest, EachRoomCardReadsItsNameStakeAndRangeInDarkTextOnTheCard) {
  enterChooser({{"isRoomPick", true}});
  auto picker = root().getRoomByMjMode();
  ASSERT_TRUE(shown(picker));
  // Drawn once before the loop, so the darkness of all the cards is measured in the same picture.
  const pf::Image shot = testsupport::screenshot("choose_mj_mode_room_cards");
  const auto& rooms = gMgr().getRoomManager()->getRoomListWithHallId(203);
  ASSERT_FALSE(rooms.empty());
  for (int i = 0; i < RoomPickerNode::kCellCount && i < static_cast<int>(rooms.size()); ++i) {
    const HomeRoomCell& cell = picker->cellOf(i);
    EXPECT_EQ(cell.getNameLabel()->getString(), rooms[i].getName()) << i;
    EXPECT_EQ(cell.getStakeLabel()->getString(), "底分 " + std::to_string(rooms[i].getBase())) << i;
    EXPECT_TRUE(cell.getStakeLabel()->isVisible()) << "no digit images: the stake in words";
    // Reading the string shows what the label holds; the share of dark pixels shows that it was
    // really drawn in dark ink, over a tenth of the measured area.
    EXPECT_GT(testsupport::darkShare(shot, *cell.getNameLabel()), 0.1) << i;
    EXPECT_GT(testsupport::darkShare(shot, *cell.getStakeLabel()), 0.1) << i;
    EXPECT_GT(testsupport::darkShare(shot, *cell.getRangeLabel(), 0.4f), 0.1) << i << ": the range, right of the gold icon";
  }
}

TEST_F(ChooseMjModeControllerTest, BackGoesHomeWithFourHallsAndIsIgnoredUnderAGuideLayer) {
  enterChooser({{"isRoomPick", true}, {"hallId", 205}});
  // A bare node is enough, since what blocks the return is that a guide layer is set, not what it
  // contains.
  auto guide = std::make_shared<pf::Node>();
  chooser().getGuideRootLayer()->addChild(guide);
  chooser().getGuideRootLayer()->setGuideLayer(guide);
  chooser().backOnClicked();
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "ChooseMjModeScene");
  EXPECT_TRUE(chooser().getisRoomPick());
  chooser().getGuideRootLayer()->removeGuideLayer();

  // With four halls the return skips the list and goes straight home from the picker, where six
  // halls would lead to the list.
  gMgr().getHallManager()->setShowOnlineHallIdList({203, 206, 201, 202});
  chooser().backOnClicked();
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

// The chooser's menu is the scene menu reduced to its return button (no top bar, no backing, no
// title). With six online halls the button leads from the picker to the list, then home.
TEST_F(ChooseMjModeControllerTest, TheReturnButtonAloneLeadsFromThePickerToTheListAndFromTheListHome) {
  gMgr().getHallManager()->setShowOnlineHallIdList({203, 206, 201, 202, 204, 205});
  enterChooser({{"isRoomPick", true}, {"hallId", 205}});
  // A plain pointer, kept across the first tap: going from the picker to the list stays within the
  // scene, so the menu lives on. After the second tap the scene is gone and the pointer must not
  // be used.
  auto* menu = dynamic_cast<SceneMenuNode*>(root().getMenuNode().get());
  ASSERT_NE(menu, nullptr) << "the scene menu";
  EXPECT_FALSE(menu->getTopBar());
  EXPECT_FALSE(menu->getTitleImage());
  ASSERT_TRUE(menu->getReturnBtn());
  EXPECT_EQ(menu->getChildrenCount(), 1u) << "the return button without its backing";

  tap(*menu->getReturnBtn());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "ChooseMjModeScene");
  EXPECT_FALSE(chooser().getisRoomPick());
  EXPECT_TRUE(shown(root().getMjModeListView()));
  EXPECT_FALSE(shown(root().getRoomByMjMode()));

  tap(*menu->getReturnBtn());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

TEST_F(ChooseMjModeControllerTest, DuringTheTutorialsChooserStepTheQuickStartIsPointedAtAndFinishesTheMainLine) {
  atTutorialsChooserStep();
  enterChooser();
  EXPECT_FALSE(chooser().getGuideRootLayer()->getGuideLayer()) << "nothing on the hall list";

  statistics_->startSendEventScheduler();  // events stay queued where the test reads them
  // Drops the events queued by the login and the first entry, so that the count below covers this
  // visit to the picker alone.
  statistics_->clearAllEvent();
  enterChooser({{"isRoomPick", true}, {"hallId", 201}});
  auto guides = chooser().getGuideRootLayer();
  ASSERT_TRUE(guides->getGuideLayer()) << "the picker's quick start is pointed at";
  EXPECT_EQ(guides->getExecuteingGuideId(), 2);
  settle();
  testsupport::screenshot("choose_mj_mode_tutorial_step");
  tap(*root().getRoomByMjMode()->getQuickStartBtn());
  // Checked before settling: the guide layer goes with the tap itself, not with the scene change
  // that follows.
  EXPECT_FALSE(guides->getGuideLayer());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "SearchScene") << "then the quick entry";
  auto tutorial = gMgr().getGuideManager();
  EXPECT_EQ(tutorial->isDoneGuideStep(2), true);
  EXPECT_TRUE(tutorial->isMainlineGuideFinish());
  int finished = 0;
  for (const auto& event : statistics_->getAllEvent()) {
    if (event.id != kLEGuideFinished) continue;
    ++finished;
    // The label carries the finished step and the hall it was done in, here step 2 and hall 201.
    EXPECT_NE(event.label.find("2;201"), std::string::npos) << event.label;
  }
  // Needed beside the loop, which would pass without checking anything if no such event had been
  // queued.
  EXPECT_EQ(finished, 1);

  // Past the tutorial a quick start sends no tutorial event.
  statistics_->clearAllEvent();
  step(1);  // the switch to the search screen holds further switches for its time
  enterChooser({{"isRoomPick", true}, {"hallId", 201}});
  // Had the switch been held back, the search screen would still be running and the lines below
  // would reach for a chooser that is not there.
  ASSERT_EQ(runningScene().getSceneName(), "ChooseMjModeScene");
  EXPECT_FALSE(chooser().getGuideRootLayer()->getGuideLayer());
  tap(*root().getRoomByMjMode()->getQuickStartBtn());
  settle();
  for (const auto& event : statistics_->getAllEvent()) EXPECT_NE(event.id, kLEGuideFinished);
}

TEST_F(ChooseMjModeControllerTest, TheCurrencyBarSpansTheTopAndItsSettingsOpenTheSettings) {
  enterChooser();
  auto bar = root().getProfileBar();
  ASSERT_TRUE(bar);
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  EXPECT_EQ(bar->getLocalZOrder(), ChooseMjModeRootLayer::kProfileZ);
  EXPECT_FLOAT_EQ(bar->getPositionX(), 0);
  // Position plus height gives the bar's upper edge, which must meet the top of the visible area
  // whatever the screen's size.
  EXPECT_FLOAT_EQ(bar->getPositionY() + bar->getContentSize().height, visible.height);
  EXPECT_FLOAT_EQ(bar->getContentSize().width, visible.width);
  EXPECT_FALSE(bar->getHeadNode());
  EXPECT_TRUE(bar->getGoldButton());
  tap(*bar->getSettingButton());
  settle();
  EXPECT_EQ(testsupport::openDialogIds(chooser()), (std::vector<int>{AlertId::kSettingAlertLayer}));
}

TEST_F(ChooseMjModeControllerTest, ACloudPastItsLimitComesBackAtTheRightEdgeAboveTheTop) {
  enterChooser();
  auto background = root().getChooseBackground();
  for (int i = 0; i < 4; ++i) {
    // Puts each cloud exactly on its limit, so a single drift is enough to send all four back.
    background->setTrackedX(i, ChooseMjModeBackgroundLayer::kLimits[i]);
  }
  background->drift();
  for (const auto& cloud : {background->getFirstCloud(), background->getSecondCloud(), background->getThirdCloud(),
                            background->getFourthCloud()}) {
    EXPECT_FLOAT_EQ(cloud->getPositionX(), 1138);
    EXPECT_GE(cloud->getPositionY(), 640);
    EXPECT_LE(cloud->getPositionY(), 640 + 27);
  }
  for (int i = 0; i < 4; ++i) {
    // The tracked x is kept apart from the drawn one: the clouds are drawn at 1138 while their
    // tracked values restart between 1088 and 1108. The heights likewise fall in a band, 640 to
    // 667, so ranges are checked and not single values.
    EXPECT_GE(background->getTrackedX(i), 1138 - 50);
    EXPECT_LE(background->getTrackedX(i), 1138 - 30);
  }
}

}  // namespace
}  // namespace mj
