// The bag grid over the loopback bag script: the rows of a tab, the bag's order, worn items and
// taps while a dialog is open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"
#include "services/network/BuildConfig.h"
#include "services/network/DownloadManager.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/PollUntil.h"
#include "support/ScreenBox.h"
#include "support/TempDir.h"

#include "services/configs/fromExcel/ItemTableConfig.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/bag/ItemDetailLayer.h"

namespace mj::fixture {
namespace {

using Rows = std::vector<std::vector<int>>;

class BagGridTest : public BagScreenFixture {
 protected:
  void holding(const std::vector<std::pair<int, long long>>& items) {
    for (const auto& [id, count] : items) script->setCount(kOwn, id, count);
  }
  // Shows the tab of the id as a tap on its cell would.
  void showTab(int tabId) {
    for (const auto& cell : root().getTabMenuNode()->getCells()) {
      if (cell->getData()->getTId() == tabId) tapOn(*cell);
    }
  }
};

// Nine fragments fill rows of 4, 4 and 1 and two empty rows; a tab with nothing shows five empty
// rows. Fragments of one quality sort by id.
TEST_F(BagGridTest, RowsOfFourAndNeverFewerThanFive) {
  const int fragments[] = {5001, 5002, 5101, 5102, 5201, 5301, 5401, 5402, 5403};
  for (int id : fragments) extraRows.push_back({{"id", id}, {"type", 50}, {"qa", 2}, {"name", "碎片"}, {"ver", 1}});
  for (int id : fragments) script->setCount(kOwn, id, 1);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    int tabId;
    Rows rows;
  };
  const std::vector<Case> cases = {
      {3, {{5001, 5002, 5101, 5102}, {5201, 5301, 5401, 5402}, {5403, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {5, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tabId);
    showTab(c.tabId);
    EXPECT_EQ(gridIds(), c.rows);
    // Every empty cell shows its background only.
    for (const auto& row : grid().getShownRows()) {
      for (const auto& cell : row->getCells()) {
        if (cell->getData()) continue;
        EXPECT_FALSE(cell->getItemNode()->isVisible());
        EXPECT_FALSE(cell->getMergeMark()->isVisible());
        EXPECT_FALSE(cell->getRedPoint()->isVisible());
      }
    }
  }
}

// Packs and prizes lead (type 71, 100, 73, 72), then the other types by number; within a type the
// higher quality, then the lower id.
TEST_F(BagGridTest, PacksLeadThenTypeThenQualityThenId) {
  extraRows = pf::Table::array({{{"id", 3090}, {"type", 30}, {"qa", 5}, {"name", "金手"}, {"ver", 1}, {"hasLastDate", true}},
                                {{"id", 7190}, {"type", 71}, {"qa", 1}, {"name", "小礼包"}, {"ver", 1}}});
  holding({{3090, 3}, {7190, 1}, {7301, 1}, {10001, 1}, {7202, 1}, {5001, 4}, {3002, 3}, {3001, 3}, {3101, 2}});
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  const auto shown = gridIds();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], (std::vector<int>{7190, 10001, 7301, 7202}));
  // 3090 (quality 5) before 3001 and 3002; the two of one quality by id; rings (31) after hands.
  EXPECT_EQ(shown[1], (std::vector<int>{3090, 3001, 3002, 3101}));
  EXPECT_EQ(shown[2], (std::vector<int>{5001, 0, 0, 0}));
}

TEST_F(BagGridTest, AWornItemLeavesEveryTabAndComesBackInItsPlace) {
  holding({{3001, 3}, {3002, 3}, {3101, 2}});
  script->setSlot(kOwn, kHandPartId, 3002);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  EXPECT_EQ(gridIds()[0], (std::vector<int>{3001, 3101, 0, 0}));
  showTab(1);
  EXPECT_EQ(gridIds()[0], (std::vector<int>{3001, 3101, 0, 0}));
  gMgr().getBagManager()->requestUninstallEquip(kOwn, kHandPartId, gMgr().getBagManager()->getItem(3002));
  ASSERT_TRUE(framesUntil([] { return !gMgr().getBagManager()->getEquipIdWithPartId(kHandPartId); }));
  frames(0.2);
  EXPECT_EQ(gridIds()[0], (std::vector<int>{3001, 3002, 3101, 0}));
}

// A tap opens the detail beside the cell and marks the item as seen. A tap outside the detail
// closes it and goes on to what lies below: on an empty slot it opens the slot's picker. With a
// dialog open the grid takes no tap at all.
TEST_F(BagGridTest, ATapOpensTheDetailUnlessADialogIsOpen) {
  holding({{3001, 3}, {5001, 4}});
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  tapOn(*cellOf(3001));
  auto detail = open<ItemDetailLayer>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getData()->getId(), 3001);
  EXPECT_TRUE(gMgr().getBagManager()->isDidLookItem(3001));
  tapOn(*root().getEquipNode()->getEquipCellDict().at(kWenshenPartId), 0.3);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kEquipPicker});

  alerts().popAllAlertLayer(false);
  frames(0.1);
  ItemAlertOpeners(alerts()).showSaleFailed(5001, 40);
  frames(0.3);
  const auto before = dialogIds();
  grid().bagItemCellOnClicked(*cellOf(3001));
  frames(0.1);
  EXPECT_EQ(dialogIds(), before);
}

// The tab column keeps to the room between the grid's top and the store button: the shipped five
// tabs fill it and stay put, a table that brings seven scrolls in it and its last tab still works.
TEST_F(BagGridTest, TheTabColumnScrollsOnlyWhenTheTabsDoNotFit) {
  extraRows.push_back({{"id", 7990}, {"type", 72}, {"qa", 2}, {"name", "宝箱"}, {"ver", 1}, {"enableUse", true}});
  script->setCount(kOwn, 7990, 1);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  const std::vector<std::string> paths = pf::FileUtils::getInstance().getSearchPaths();
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "config");
  pf::Table seven = pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/BagTabConfig.json"));
  seven.push_back({{"tid", 6}, {"seq", 6}, {"name", "宝  箱"}, {"image", "#btn_tab_icon_xhp.png"}, {"typeList", {72}}});
  seven.push_back({{"tid", 7}, {"seq", 7}, {"name", "礼  包"}, {"image", "#btn_tab_icon_xhp.png"}, {"typeList", {72}}});
  std::ofstream(dir.path() / "config/BagTabConfig.json") << seven.dump();
  struct Case {
    std::size_t tabs;
    bool scrolls;
  };
  for (const Case c : {Case{5, false}, Case{7, true}}) {
    SCOPED_TRACE(c.tabs);
    if (c.tabs == 7) pf::FileUtils::getInstance().addSearchPath(dir.path().string() + "/", true);
    BagTabConfig().reload();
    gMgr().getBagManager()->reloadConfig();
    ASSERT_NO_FATAL_FAILURE(enterBag());
    const BagTabMenuNode& menu = *root().getTabMenuNode();
    ASSERT_EQ(menu.getDataSource().size(), c.tabs);
    const pf::Rect column = testsupport::screenBox(menu);
    const pf::Rect store = testsupport::screenBox(*root().getStoreButton());
    const pf::Rect items = testsupport::screenBox(*root().getItemListView());
    EXPECT_GE(column.getMinY(), store.getMaxY()) << "the column stands above the store button";
    EXPECT_LE(column.getMaxY(), items.getMaxY()) << "and no higher than the grid";
    EXPECT_EQ(menu.getGridView()->isScrollEnabled(), c.scrolls);
    const BagTabCellPtr last = menu.getCells().back();
    menu.getGridView()->setContentOffset(pf::Vec2(0, 0));  // scrolled to the bottom
    frames(0.1);
    const pf::Rect shown = testsupport::screenBox(*last);
    EXPECT_GE(shown.getMinY(), column.getMinY() - 1) << "the last tab scrolls into the column";
    tapOn(*last);
    EXPECT_EQ(root().getSelectedTabId(), last->getData()->getTId());
  }
  testsupport::screenshot("bag_tab_column_seven");
  pf::FileUtils::getInstance().setSearchPaths(paths);
  BagTabConfig().reload();
  gMgr().getBagManager()->reloadConfig();
}

// A tab held down shows the raised face that the selected tab wears, not a darkened resting one.
TEST_F(BagGridTest, AHeldTabShowsTheRaisedFace) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  BagTabCellPtr held, selected;
  for (const auto& cell : root().getTabMenuNode()->getCells()) {
    if (cell->getData()->getTId() == 1) held = cell;
    if (cell->getData()->getTId() == root().getSelectedTabId()) selected = cell;
  }
  ASSERT_TRUE(held && selected && held != selected);
  // A point of the face clear of the icon and the caption.
  const pf::Vec2 onFace(12, BagTabCell::kHeight / 2);
  auto& touches = pf::Director::getInstance().getEventDispatcher();
  touches.dispatchTouch(pf::TouchPhase::Began, 0, held->convertToWorldSpace(pf::Vec2(BagTabCell::kWidth / 2, BagTabCell::kHeight / 2)));
  frames(0.05);
  const pf::Image shot = testsupport::screenshot("bag_tab_held");
  auto faceAt = [&shot, &onFace](const pf::Node& cell) {
    const pf::Vec2 at = cell.convertToWorldSpace(onFace);
    return shot.pixel(static_cast<int>(at.x), shot.height() - 1 - static_cast<int>(at.y));
  };
  EXPECT_EQ(faceAt(*held), faceAt(*selected));
  touches.dispatchTouch(pf::TouchPhase::Cancelled, 0, held->convertToWorldSpace(pf::Vec2(0, 0)));
  frames(0.05);
}

// The cells' icons come from the image server: a served picture shows in the cell, and a missing
// one leaves the default icon.
TEST_F(BagGridTest, CellIconsComeFromTheImageServer) {
  testsupport::LoopbackHttpServer images;
  buildConfig().IconBaseUrl = "http://127.0.0.1:" + std::to_string(images.port()) + "/res/";
  DownloadManager::reset();
  holding({{3001, 3}, {3002, 3}});
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  const std::string picturePath = dir->str() + "served.png";
  ASSERT_TRUE(pf::Image(40, 30, pf::Image::Pixel{30, 160, 90, 255}).savePng(picturePath));
  std::ifstream in(picturePath, std::ios::binary);
  std::ostringstream picture;
  picture << in.rdbuf();

  auto pump = [&] {
    images.poll(1);
    pf::TextureCache::getInstance().waitForAsyncLoads();
    frame(1.0f / 64);
  };
  auto asked = [&](const std::string& path) -> const testsupport::LoopbackHttpServer::Exchange* {
    for (const auto& exchange : images.exchanges()) {
      if (exchange.path == path) return &exchange;
    }
    return nullptr;
  };
  struct Case {
    int itemId;
    std::string path;  // the catalogue's icon file under the icon folder
    int status;
    bool served;
  };
  const std::vector<Case> cases = {
      {3001, "/res/icon_img/icon_item_3001.png", 200, true},
      {3002, "/res/icon_img/icon_item_3002.png", 404, false},
  };
  ASSERT_TRUE(testsupport::pollUntil(
      [&] { return std::all_of(cases.begin(), cases.end(), [&](const Case& c) { return asked(c.path) != nullptr; }); },
      pump));
  for (const Case& c : cases) images.answer(asked(c.path)->id, c.status, c.status == 200 ? picture.str() : "", "image/png");
  auto shows = [](const NetImage& image, const pf::SpriteFramePtr& frame) {
    const auto& sprite = image.getSprite();
    return sprite && sprite->isVisible() && frame && sprite->getTexture() == frame->getTexture() &&
           sprite->getSpriteFrame()->getRect() == frame->getRect();
  };
  auto servedShown = [&](const NetImage& image) {
    const auto& sprite = image.getSprite();
    return sprite && sprite->isVisible() && sprite->getContentSize() == pf::Size(40, 30);
  };
  const NetImage& first = *cellOf(cases[0].itemId)->getItemNode()->getIconImage();
  ASSERT_TRUE(testsupport::pollUntil([&] { return servedShown(first); }, pump));
  for (int i = 0; i < 30; ++i) pump();  // the failed answer has long arrived
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    const BagItemCellPtr cell = cellOf(c.itemId);
    ASSERT_NE(cell, nullptr);
    const NetImage& image = *cell->getItemNode()->getIconImage();
    EXPECT_EQ(image.getUrl(), "http://127.0.0.1:" + std::to_string(images.port()) + c.path);
    EXPECT_EQ(servedShown(image), c.served);
    EXPECT_EQ(shows(image, image.getDefaultSpriteFrame()), !c.served);
  }
  testsupport::screenshot("bag_grid_served_icons");
}

}  // namespace
}  // namespace mj::fixture
