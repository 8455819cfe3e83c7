/*
 * Enters the room screen with a parameter table, lets it settle, and checks what its controller
 * and root layer then show or do: hall row, picker, menu, profile bar, dialogs, toasts and scene
 * changes. Input goes in through the entry parameters, the managers of the registry and VKData,
 * and has to be in place before the scene is entered. The root layer also remembers the last entry
 * outside the scene object, so that memory is reset around each test. Most tests mark the newcomer
 * gift as taken first, because an offered gift is one more open dialog.
 */
#include "ui/controllers/RoomController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/reward/NewPlayerGiftAlertLayer.h"
#include "ui/views/public/SceneBackgroundLayer.h"
#include "ui/views/public/SceneMenuNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "ui/views/room/RoomRootLayer.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using testsupport::tap;
using testsupport::tapAt;

using pf::TouchPhase;

// The bean packs on sale as the package catalogue lists them (the catalogue's own rows are not
// built yet): one pack, or none.
struct BeanPacksOnSale : PackageManager {
  // Static because the registry's factory builds the manager and the test holds no pointer to it.
  // The value outlives a scene, so each case sets it before entering.
  static inline bool onSale = true;
  pf::Table getBeanPackageDataArr() override {
    // The outermost braces are the list, the next pair is the one pack, and the inner pairs are
    // its keys and values.
    return onSale ? pf::Table::array({{{"gid", 501}, {"bean", 20000}}}) : pf::Table::array();
  }
};

// Helpers shared by the room screen tests. rooms() and root() look up the running scene on each
// call, so they are called again after an entry rather than kept across it.
class RoomControllerTest : public testsupport::ScreenFixture {
 protected:
  // The remembered entry is cleared so that a test returning with isPopScene restores only what it
  // entered itself. VKData is replaced only when it is not an object, which keeps existing keys
  // and lets tests index it by key.
  void SetUp() override {
    ScreenFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");  // the pictures named from the source root
    RoomRootLayer::resetRemembered();
    if (!VKData().is_object()) VKData() = pf::Table::object();
  }
  void TearDown() override {
    RoomRootLayer::resetRemembered();
    ScreenFixture::TearDown();
  }

  // The shown single halls, as home's single-play button passes them.
  static pf::Table singleList(std::optional<int> hallId = std::nullopt) {
    // The hallId key is left out altogether when no hall is given. With it, the screen opens that
    // hall's picker by itself after kPickerDelay.
    pf::Table params{{"isSingle", true}, {"hallIdList", gMgr().getHallManager()->getShowSingleHallIdList()}};
    if (hallId) params["hallId"] = *hallId;
    return params;
  }
  void enterRooms(const pf::Table& params) {
    enter("RoomScene", params);
    settle();
  }
  // Valid only while the room scene is running: for another scene's controller the cast gives
  // null, and there is nothing to dereference.
  RoomController& rooms() { return *std::dynamic_pointer_cast<RoomController>(runningScene().getController()); }
  RoomRootLayer& root() { return *rooms().getRoomRootLayer(); }
  // Sets the gift aside, as a player who took it has.
  static void giftTaken() { VKData()[kTutorialIds] = {{"singlereward", true}}; }
  // The picker counts among the open dialogs, so this closes it too; a test that needs it
  // afterwards opens it again.
  void dropDialogs() {
    rooms().getAlertRootLayer()->popAllAlertLayer(true);
    settle();
  }
  // Goes straight to the root layer instead of through a hall card. The hall must have rooms, as
  // one without them toasts and leaves no picker. The ASSERT ends only this helper, not the test
  // that called it.
  void openPicker(int hallId) {
    root().showSmallPickerLayer(gMgr().getHallManager()->getHallWithId(hallId));
    settle();
    ASSERT_TRUE(root().getPicker());
  }
  // Ids are the hall id times ten plus a number from 1, so hall 102 with 7 rooms gets 1021 to
  // 1027. Up to ten rooms stay clear of the next hall; an eleventh would be 1031, the first id of
  // hall 103.
  static std::vector<RoomData> roomsOf(int hallId, int count) {
    std::vector<RoomData> list;
    for (int i = 1; i <= count; ++i) {
      list.push_back(RoomData::fromTable({{"roomId", hallId * 10 + i}, {"hallId", hallId}, {"name", "场" + std::to_string(i)},
                                          {"base", 100 * i}, {"min", 1000 * i}, {"max", -1}, {"isSingle", true}}));
    }
    return list;
  }
};

TEST_F(RoomControllerTest, TheHallRowScrollsWhenWiderThanTheScreenAndTwoHallsStandApartInTheMiddle) {
  giftTaken();
  struct Case {
    const char* what;
    std::vector<int> halls;
    bool scrolls;
    float gridX, gridWidth;
  };
  // Cards are 326 wide and stand edge to edge: five take 1630, more than the screen, so the grid
  // fills 1138 from x 0 and scrolls. Three take 978 and start at 569 - 489 = 80. Two get 110 extra
  // each, 2 * 436 = 872, and start at 569 - 436 = 133.
  const Case cases[] = {
      {"five halls: 1630 > 1138", {103, 106, 101, 105, 102}, true, 0, 1138},
      {"two halls", {101, 102}, false, 1138 / 2.0f - 436, 872},
      {"three halls", {101, 102, 103}, false, 1138 / 2.0f - 489, 978},
  };
  for (const Case& c : cases) {
    enterRooms({{"isSingle", true}, {"hallIdList", c.halls}});
    auto menu = root().getHallMenu();
    ASSERT_TRUE(menu) << c.what;
    auto grid = menu->getGridView();
    EXPECT_EQ(grid->isScrollEnabled(), c.scrolls) << c.what;
    EXPECT_FLOAT_EQ(grid->getPositionX(), c.gridX) << c.what;
    EXPECT_FLOAT_EQ(grid->getViewSize().width, c.gridWidth) << c.what;
    EXPECT_FLOAT_EQ(grid->getPositionY(), RoomHallMenuNode::kBottomMargin) << c.what;
    ASSERT_EQ(grid->getContainer()->getChildrenCount(), c.halls.size()) << c.what;
    if (c.halls.size() == 2) {
      // 110 points between the cards, 55 from each end of the grid.
      const float first = grid->getCell(1)->getPositionX(), second = grid->getCell(2)->getPositionX();
      // Cells count from 1 and their positions are card centres. The first lies at 55 + 163 = 218
      // and the second at 654, which is 436 = 326 + 110 further on.
      EXPECT_FLOAT_EQ(second - first, RoomHallCell::kWidth + 110) << c.what;
      EXPECT_FLOAT_EQ(first - RoomHallCell::kWidth / 2, 55) << c.what;
    }
  }
}

TEST_F(RoomControllerTest, SevenRoomsMakeThreeRowsWithTheSeventhAloneInTheFirstColumn) {
  giftTaken();
  auto catalogue = gMgr().getRoomManager()->getRoomList();
  // Only hall 102's entry is replaced and the whole catalogue is handed back, so the other halls
  // keep their rooms.
  catalogue[102] = roomsOf(102, 7);
  gMgr().getRoomManager()->setRoomList(catalogue);
  enterRooms(singleList());
  openPicker(102);
  auto picker = root().getPicker();
  EXPECT_EQ(picker->getRowCount(), 3);
  const auto& buttons = picker->getRoomButtons();
  ASSERT_EQ(buttons.size(), 7u);
  // Indexes count from 0 and run along rows of three: index 6 is row 6 / 3 = 2, column 6 % 3 = 0.
  // The y axis points up, so a lower row has the smaller y.
  auto box = [&](int index) { return buttons[index]->getBoundingBox(); };
  EXPECT_FLOAT_EQ(box(6).getMidX(), box(0).getMidX());
  EXPECT_FLOAT_EQ(box(0).getMidY() - box(6).getMidY(), 2 * (130 + 35));
  // Columns are 336 apart. Three of 296 with two gaps of 40 make the 968 used below, which puts
  // the left edge at (1138 - 968) / 2 = 85.
  EXPECT_FLOAT_EQ(box(1).getMidX() - box(0).getMidX(), 296 + 40);
  // The grid is centred, its top 28 points below the panel's top.
  EXPECT_FLOAT_EQ(box(0).getMinX(), (1138 - 968) / 2.0f);
  EXPECT_FLOAT_EQ(box(0).getMaxY(), 436 - 28);
}

TEST_F(RoomControllerTest, GoingBackRestoresTheHallsTheModeAndTheOpenPicker) {
  giftTaken();
  enterRooms(singleList(102));
  step(RoomRootLayer::kPickerDelay);
  ASSERT_TRUE(root().getPicker()) << "a given hall opens its picker by itself";
  EXPECT_EQ(root().getPicker()->getData().getId(), 102);
  // Leaving for another scene means that the next entry has to rely on what the root layer
  // remembered.
  enter("StoreScene");
  settle();
  // Neither mode, halls nor hall id are passed, so all three must come from memory. The restored
  // picker waits for the same delay as on a first entry.
  enterRooms({{"isPopScene", true}});
  step(RoomRootLayer::kPickerDelay);
  EXPECT_TRUE(root().getIsSingle());
  EXPECT_TRUE(rooms().getIsSingle());
  EXPECT_EQ(root().getHallIdList(), gMgr().getHallManager()->getShowSingleHallIdList());
  ASSERT_TRUE(root().getPicker());
  EXPECT_EQ(root().getPicker()->getData().getId(), 102);

  // A fresh entry overwrites what was remembered; a hall id without a hall opens no picker.
  enterRooms({{"isSingle", false}, {"hallIdList", {201, 202}}, {"hallId", 999}});
  // The delay has to pass here as well; before it, a missing picker would prove nothing.
  step(RoomRootLayer::kPickerDelay);
  EXPECT_FALSE(root().getIsSingle());
  EXPECT_EQ(root().getHallIdList(), (std::vector<int>{201, 202}));
  EXPECT_FALSE(root().getPicker());
}

TEST_F(RoomControllerTest, AHallWithoutRoomsToastsAndAnEmptyListBuildsNoMenu) {
  giftTaken();
  auto catalogue = gMgr().getRoomManager()->getRoomList();
  // Hall 105 itself stays known to the hall manager and only its rooms go, so the lookup below
  // still has a hall to ask about.
  catalogue.erase(105);
  gMgr().getRoomManager()->setRoomList(catalogue);
  enterRooms(singleList());
  root().showSmallPickerLayer(gMgr().getHallManager()->getHallWithId(105));
  // Two calls but one expected toast: a null hall has to be passed over without a message.
  root().showSmallPickerLayer(nullptr);
  settle();
  EXPECT_FALSE(root().getPicker());
  EXPECT_EQ(testsupport::toastTexts(rooms()), (std::vector<std::string>{"暂不支持该玩法"}));

  enterRooms({{"isSingle", true}, {"hallIdList", pf::Table::array()}});
  EXPECT_FALSE(root().getHallMenu());
  // The menu node is still built without halls; it carries the return button, so the player can
  // leave.
  EXPECT_TRUE(root().getMenuNode());
}

TEST_F(RoomControllerTest, TappingAHallCardOpensItsPickerAndAnOutsideTapWithinTheSlideLeavesItOpen) {
  giftTaken();
  enterRooms({{"isSingle", true}, {"hallIdList", {101, 102}}});
  auto cell = std::dynamic_pointer_cast<RoomHallCell>(root().getHallMenu()->getGridView()->getCell(2));
  ASSERT_TRUE(cell);
  // A bare node stands in for the tutorial overlay, registered as the guide layer so that its
  // removal by the tap can be seen.
  auto guide = std::make_shared<pf::Node>();
  rooms().getGuideRootLayer()->addChild(guide);
  rooms().getGuideRootLayer()->setGuideLayer(guide);
  tap(*cell->getButton());
  EXPECT_FALSE(rooms().getGuideRootLayer()->getGuideLayer()) << "the tutorial overlay goes first";
  auto picker = root().getPicker();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->getData().getId(), 102);
  // The x is the middle of the 1138 wide screen, so it is the height that takes the point off the
  // panel.
  const pf::Vec2 outside(569, 600);
  // Time is moved by exact steps around the 0.2 s limit: the first tap comes at 0.1 s and is
  // ignored, the second at 0.25 s and closes the picker.
  step(0.1f);
  tapAt(outside);
  EXPECT_FALSE(picker->getHiding()) << "within 0.2 s of opening";
  step(0.15f);
  tapAt(outside);
  // The picker is held by a shared pointer here, so its hiding state can be read while it slides
  // out; the root layer lets go of it once that has settled.
  EXPECT_TRUE(picker->getHiding());
  settle();
  EXPECT_FALSE(root().getPicker());
}

TEST_F(RoomControllerTest, TheSinglePickerEntersARoomQuickStartsByBeansAndOpensTheRulesOfTheLowestRoom) {
  giftTaken();
  // Quick start goes by the player's beans, so the balance is fixed before the screen is entered.
  gMgr().getUserManager()->setBean(6000);
  enterRooms(singleList());
  openPicker(102);
  auto picker = root().getPicker();
  ASSERT_GE(picker->getRoomButtons().size(), 1u);
  EXPECT_EQ(picker->getOnlineNumNode()->getChildrenCount(), 4u) << "the single-mode badge";

  tap(*picker->getQuestionButton());
  settle();
  EXPECT_EQ(testsupport::openDialogIds(rooms()).size(), 2u) << "the rules above the picker";
  // This closes the rules and the picker below them, hence the second openPicker.
  dropDialogs();

  openPicker(102);
  tap(*root().getPicker()->getRoomButtons()[0]);
  // The tap stores the chosen room at once, while the change of scene needs the settle below.
  ASSERT_TRUE(gMgr().getGameSingleManager()->getGameRoom());
  EXPECT_EQ(gMgr().getGameSingleManager()->getGameRoom()->getRoomId(), 1021);
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "GameSingleScene");

  enterRooms({{"isPopScene", true}});
  openPicker(102);
  tap(*root().getPicker()->getQuickStartButton());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "GameSingleScene");
}

TEST_F(RoomControllerTest, BackFromTheSingleListGoesHome) {
  giftTaken();
  enterRooms(singleList());
  pressBack();
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

// The room screen's menu is the scene menu with the top bar, the return button on its backing and
// the room list's title; the return button leaves as the back key does.
TEST_F(RoomControllerTest, TheSceneMenuCarriesTheRoomTitleAndItsReturnButtonGoesHome) {
  giftTaken();
  enterRooms(singleList());
  // A plain pointer into a node owned by the room scene; it must not be used once the return
  // button has led away.
  auto* menu = dynamic_cast<SceneMenuNode*>(root().getMenuNode().get());
  ASSERT_NE(menu, nullptr) << "the scene menu";
  EXPECT_TRUE(menu->getTopBar());
  ASSERT_TRUE(menu->getTitleImage());
  auto* title = dynamic_cast<pf::Sprite*>(menu->getTitleImage().get());
  ASSERT_NE(title, nullptr);
  // The frame is looked up by name in the shared cache, which identifies the title picture without
  // reading pixels.
  EXPECT_EQ(title->getSpriteFrame(), pf::SpriteFrameCache::getInstance().getSpriteFrameByName("room_font_djc.png"));
  ASSERT_TRUE(menu->getReturnBtn());
  tap(*menu->getReturnBtn());
  settle();
  EXPECT_EQ(runningScene().getSceneName(), "HomeScene");
}

TEST_F(RoomControllerTest, TheNewbieGiftComesOnEverySingleEntryUntilItsLeftButtonIsPressed) {
  struct Case {
    const char* what;
    bool isSingle, forceOut;
    bool offered;
  };
  const Case cases[] = {
      {"single play", true, false, true},
      {"online", false, false, false},
      {"forced out", true, true, false},
  };
  for (const Case& c : cases) {
    // An empty table means the gift has not been taken, the opposite of giftTaken(). Both keys are
    // written for each case so that nothing carries over from the one before.
    VKData()[kTutorialIds] = pf::Table::object();
    VKData()[kIsForceOut] = c.forceOut;
    enterRooms({{"isSingle", c.isSingle}, {"hallIdList", {101, 102}}});
    const auto ids = testsupport::openDialogIds(rooms());
    // Counting the one id ignores other dialogs and also catches a gift offered twice.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), AlertId::kSingleNewPlayerGift), c.offered ? 1 : 0) << c.what;
  }
  // The last case left the flag true, which would hold the gift back in the entries below.
  VKData()[kIsForceOut] = false;
  // Entered twice without pressing the button: the first offer goes with its scene, and the second
  // entry must show exactly one again.
  enterRooms(singleList());
  enterRooms(singleList());
  ASSERT_EQ(testsupport::openDialogIds(rooms()), (std::vector<int>{AlertId::kSingleNewPlayerGift})) << "closed, offered again";
  // Set just before the tap, so the 3000 of the gift must bring the balance to exactly 3100.
  gMgr().getUserManager()->setBean(100);
  // The gift is taken with the dialog's own 领 取 button, as the player takes it.
  auto gift = std::dynamic_pointer_cast<NewPlayerGiftAlertLayer>(rooms().getAlertRootLayer()->getAlertArr().front());
  // The front dialog is the gift because the check above found it to be the only one open.
  ASSERT_TRUE(gift);
  ASSERT_TRUE(gift->getLeftButton());
  EXPECT_EQ(gift->getLeftButton()->getTitleForState(kNormalButtonState), "领 取");
  tap(*gift->getLeftButton());
  EXPECT_EQ(gMgr().getUserManager()->getBean(), 100 + 3000);
  enterRooms(singleList());
  EXPECT_TRUE(testsupport::openDialogIds(rooms()).empty());
}

TEST_F(RoomControllerTest, AFailedSearchToastsOneSecondAfterEntering) {
  giftTaken();
  gMgr().getSeatManager()->setSearchFailed(true);
  // Entered without the settle of enterRooms, so the first checks come straight after entry,
  // before the toast is due.
  enter("RoomScene", singleList());
  // Entering uses the flag up, so one failed search is not reported again on a later entry.
  EXPECT_FALSE(gMgr().getSeatManager()->isSearchFailed());
  EXPECT_TRUE(testsupport::toastTexts(rooms()).empty());
  step(RoomController::kSearchFailedToastDelay);
  EXPECT_EQ(testsupport::toastTexts(rooms()), (std::vector<std::string>{"搜索玩家超时，请重试！"}));
}

TEST_F(RoomControllerTest, TheProfileBarShowsBeansInSinglePlayAndGoldOnlineAndItsSettingsOpenTheSettings) {
  giftTaken();
  struct Case {
    const char* what;
    bool isSingle;
  };
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  for (const Case& c : {Case{"single play", true}, Case{"online", false}}) {
    enterRooms({{"isSingle", c.isSingle}, {"hallIdList", {101, 102}}});
    auto bar = root().getProfileBar();
    ASSERT_TRUE(bar) << c.what;
    EXPECT_EQ(root().getProfileNode(), bar) << c.what;
    EXPECT_EQ(bar->getLocalZOrder(), RoomRootLayer::kProfileZ) << c.what;
    EXPECT_FLOAT_EQ(bar->getPositionX(), 90) << c.what;
    EXPECT_FLOAT_EQ(bar->getContentSize().width, visible.width - 90) << c.what;
    // The top edge is checked as position plus height, so the bar must touch the top of the screen
    // whatever its height.
    EXPECT_FLOAT_EQ(bar->getPositionY() + bar->getContentSize().height, visible.height) << c.what;
    EXPECT_FALSE(bar->getHeadNode()) << c.what;
    // Together with the next check this demands exactly one of the two buttons in either mode.
    EXPECT_EQ(bar->getBeanButton() != nullptr, c.isSingle) << c.what;
    EXPECT_EQ(bar->getGoldButton() != nullptr, !c.isSingle) << c.what;
    tap(*bar->getSettingButton());
    settle();
    EXPECT_EQ(testsupport::openDialogIds(rooms()), (std::vector<int>{AlertId::kSettingAlertLayer})) << c.what;
    // Closed before the next round, which expects the settings to be the only open dialog.
    dropDialogs();
  }
}

TEST_F(RoomControllerTest, TheBeanPackEntryShowsInSinglePlayWhilePacksAreOnSaleAndOpensThem) {
  giftTaken();
  // The substitute is registered before the manager at this path is cleared, so that one built
  // afterwards comes from the new factory.
  gMgr().registerFactory<BeanPacksOnSale, PackageManager>(kPackageManagerPath);
  gMgr().clearManager(kPackageManagerPath);
  struct Case {
    const char* what;
    bool isSingle, onSale, shown;
  };
  const Case cases[] = {
      {"single play with packs", true, true, true},
      {"single play without packs", true, false, false},
      {"online with packs", false, true, false},
  };
  for (const Case& c : cases) {
    // The flag goes first because the entry is checked right after entering, with no later
    // refresh.
    BeanPacksOnSale::onSale = c.onSale;
    enterRooms({{"isSingle", c.isSingle}, {"hallIdList", {101, 102}}});
    EXPECT_EQ(root().getBeanPackageNode() != nullptr, c.shown) << c.what;
  }
  BeanPacksOnSale::onSale = true;
  enterRooms(singleList());
  auto entry = root().getBeanPackageNode();
  ASSERT_TRUE(entry);
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  // Measured from the top right corner: on a screen 1138 wide, x is 818.
  EXPECT_EQ(entry->getPosition(), pf::Vec2(visible.width - 320, visible.height - 30));
  EXPECT_FLOAT_EQ(entry->getScale(), 0.8f);
  EXPECT_EQ(entry->getLocalZOrder(), RoomRootLayer::kBeanPackageZ);
  EXPECT_GT(entry->getButton()->getNumberOfRunningActions(), 0u) << "the idle animation plays";
  tap(*entry->getButton());
  settle();
  EXPECT_EQ(testsupport::openDialogIds(rooms()), (std::vector<int>{AlertId::kBeanPackage}));
}

// Behind the hall cards lies the scenes' background picture, scaled to the screen's width, in
// single play and online alike.
TEST_F(RoomControllerTest, TheHallsStandOnTheScenePicture) {
  giftTaken();
  // A picture that cannot be decoded becomes an empty image, so the width check below reports it
  // and no pixel is read from it.
  const pf::Image picture =
      pf::Image::decode(pf::FileUtils::getInstance().getStringFromFile(MJ_SOURCE_DIR + "/res/" + SceneBackgroundLayer::kDefaultImage))
          .value_or(pf::Image());
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  // The pixel comparison uses the same x and y in both images, which holds only while the picture
  // is not scaled.
  ASSERT_EQ(picture.width(), static_cast<int>(visible.width)) << "the picture is drawn at scale 1";
  for (const bool single : {true, false}) {
    SCOPED_TRACE(single ? "single play" : "online");
    enterRooms({{"isSingle", single}, {"hallIdList", {101, 102}}});
    auto background = std::dynamic_pointer_cast<SceneBackgroundLayer>(root().getBackgroundLayer());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getLocalZOrder(), RoomRootLayer::kBackgroundZ);
    const pf::Image shot = testsupport::screenshot(single ? "room_scene_single_halls" : "room_scene_online_halls");
    // The left and right edges beside the cards and below the top bar show the picture itself.
    for (const int x : {4, static_cast<int>(visible.width) - 5})
      for (const int y : {200, 400, 600}) {
        const auto want = picture.pixel(x, y), got = shot.pixel(x, y);
        // The differences of the three channels are added up: 2 + 2 + 2 = 6 still passes and 7
        // fails, which leaves room for slight rounding in drawing.
        EXPECT_LE(std::abs(want.r - got.r) + std::abs(want.g - got.g) + std::abs(want.b - got.b), 6) << x << "," << y;
      }
  }
}

// The badge under the hall's name ("单机模式", or the online count) stands wholly on the panel,
// clear of its bottom edge.
TEST_F(RoomControllerTest, ScreenshotOfTheSinglePicker) {
  giftTaken();
  enterRooms(singleList(102));
  // The picker opens by itself after the delay, and the settle lets it come to rest before the
  // picture is taken.
  step(RoomRootLayer::kPickerDelay);
  settle();
  const pf::Image image = testsupport::screenshot("room_scene_single_picker");
  EXPECT_GT(image.width(), 0);
  auto picker = root().getPicker();
  ASSERT_TRUE(picker);
  for (const bool single : {true, false}) {
    SCOPED_TRACE(single ? "single" : "online");
    // The same open picker switches its badge between the modes. The badge is fetched after this
    // call, so the checks see the one just loaded.
    picker->reloadOnlineNum(single);
    const auto& badge = *picker->getOnlineNumNode();
    // Badge and panel have different parents' coordinates, so both bottom edges are converted to
    // world space before they are compared.
    const pf::Vec2 bottom = badge.convertToWorldSpace(pf::Vec2(0, 0));
    const float panelBottom = picker->getPanel()->convertToWorldSpace(pf::Vec2(0, 0)).y;
    EXPECT_GE(bottom.y, panelBottom + 4) << "above the panel's rim";
    // A badge without height could pass the edge check while showing nothing.
    EXPECT_GT(badge.getContentSize().height, 0);
  }
}

}  // namespace
}  // namespace mj
