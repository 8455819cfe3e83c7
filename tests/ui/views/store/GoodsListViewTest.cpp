/*
 * Feeds hand-made goods to the store's cells, rows and lists and reads back what they show. Goods
 * travel from a list's data source through reloadListView into the resetData of rows and cells,
 * while a tap travels back through a target interface. Two inputs lie outside the goods, the
 * online switch for the extra lines and the player's pay record. They are shared by the cells, so
 * a test that depends on them sets them before the resetData that reads them.
 */
#include <gtest/gtest.h>

#include "services/configs/ImageResConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "ui/views/store/GoodsListView.h"
#include "ui/views/store/SmallGoodsListView.h"
#include "ui/views/store/ThreeGoodsCell.h"
#include "ui/views/store/StoreScreenFixture.h"

namespace mj {
namespace {

// The goods views on the store screen's clock, fed with goods made by the test.
class GoodsListViewTest : public testsupport::StoreScreenFixture {
 protected:
  // Each call makes a new object, so a test can change its goods without touching another's. The
  // id is what the tests recognise them by.
  static std::shared_ptr<GoodsData> goodsNumber(int id) {
    auto made = std::make_shared<GoodsData>(id, 300);
    made->setName("物品" + std::to_string(id));
    return made;
  }
  // The player's pay record, holding one purchase of the goods (none for 0).
  void setPayRecord(int goodsId) {
    // The request only carries an answer: the response is filled in by hand and given to the store
    // manager as if the server had sent it.
    RequestBase record(pf::Table::object(), [](RequestBase&) {}, REQUEST_SHOP_GET_PAY_RECORD);
    pf::Table shops = pf::Table::array();
    if (goodsId) shops.push_back({{"id", goodsId}, {"count", 1}});
    record.handleResponse({{"code", 200}, {"shops", shops}});
    stores_->responseGetPayRecord(record);
  }
  static void setSwitch(bool on) {
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    // The switch is stored as the text 1 or 0, unlike the plain true that turns the test table on.
    setValue(kTestConfig, {{kConfigGoodsOtherInfoOpen, on ? "1" : "0"}});
  }
};

TEST_F(GoodsListViewTest, RowsHoldThreeGoodsEachAndEndWithTheSpacer) {
  auto made = std::make_shared<GoodsListView>(pf::Size(900, 500), 100);
  GoodsListView& list = *made;
  list.reloadListView();
  EXPECT_EQ(list.getTableView()->getNumberOfCells(), 0u) << "no goods, not even the spacer";
  list.setDataSource({goodsNumber(1), goodsNumber(2), goodsNumber(3), goodsNumber(4)});
  list.reloadListView();
  // Four goods fill two rows, 3 + 1, and the spacer makes the third cell.
  ASSERT_EQ(list.getTableView()->getNumberOfCells(), 3u);
  const auto rows = list.getShownRows();
  ASSERT_GE(rows.size(), 2u);
  // A row keeps its three cells whatever it is given; slots without goods are hidden, not removed.
  auto shown = [](const GoodsRowCell& row) {
    std::vector<bool> visible;
    for (const auto& cell : row.getCellArr()) visible.push_back(cell->isVisible());
    return visible;
  };
  EXPECT_EQ(shown(*rows[0]), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(shown(*rows[1]), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(rows[1]->getShelf()->isVisible());
  EXPECT_EQ(rows[1]->getCellArr()[0]->getData()->getId(), 4);
  // A reused row given no goods hides its shelf too.
  rows[0]->resetData({});
  EXPECT_FALSE(rows[0]->getShelf()->isVisible());
}

TEST_F(GoodsListViewTest, CellsStayTogetherInTheMiddleOfAWideRow) {
  struct Case {
    float rowWidth;
    std::vector<float> x;
  } cases[] = {{900, {170, 450, 730}}, {1200, {292, 600, 908}}};
  // The middle cell stays at half the width, 450 or 600, and its neighbours 280 or 308 away. Even
  // thirds of 1200 would put the outer cells at 200 and 1000, but they stay closer, at 292 and
  // 908.
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(GoodsRowCell::slotX(i, c.rowWidth, 231), c.x[i], 0.01) << c.rowWidth << " " << i;
  }
}

TEST_F(GoodsListViewTest, TheMarkIsSaleBeforeHotBeforeNew) {
  // A discount of 80 wins over both flags, while 100 and 0 both count as no sale and leave the
  // choice to hot, then new.
  struct Case {
    double discount;
    bool hot, isNew;
    std::string mark;
  } cases[] = {{80, true, true, ImageResConfig::SHOP_SALE_PNG}, {100, true, true, ImageResConfig::SHOP_HOT_PNG},
               {0, true, false, ImageResConfig::SHOP_HOT_PNG},   {100, false, true, ImageResConfig::SHOP_NEW_PNG},
               {100, false, false, ""}};
  // One cell serves all the cases, so a mark left over from the case before would show up, above
  // all in the last one, which expects none.
  GoodsCell cell(pf::Size(231, 324));
  for (const Case& c : cases) {
    auto goods = goodsNumber(5);
    goods->setName("85000金币");
    goods->setDiscount(c.discount);
    goods->setIsHot(c.hot);
    goods->setIsNew(c.isNew);
    cell.resetData(goods);
    EXPECT_EQ(cell.getMarkImage(), c.mark) << c.discount << c.hot << c.isNew;
    EXPECT_EQ(cell.getMark()->isVisible(), !c.mark.empty());
    if (c.mark.empty()) continue;
    // The mark in the corner stays clear of the name beside it.
    EXPECT_LT(cell.getMark()->getBoundingBox().getMaxX() + 4, cell.getTitleLabel()->getBoundingBox().getMinX()) << c.mark;
  }
}

TEST_F(GoodsListViewTest, TheSubTitleWaitsForAFirstPurchaseAndTheSwitchHidesTheExtraLines) {
  auto first = goodsNumber(203);
  first->setStoreSubTitle("首次购买额外赠送");
  first->setPriceRatioDesc("1元=2500金币");
  // The first-purchase items are what make the sub-title depend on the pay record; the plain goods
  // below have none and keep theirs after being bought.
  first->setFirstItems(pf::Table::array({{{"id", 101}, {"count", 100}}}));
  auto plain = goodsNumber(204);
  plain->setStoreSubTitle("超值");
  GoodsCell cell(pf::Size(231, 324));
  struct Case {
    const char* what;
    std::shared_ptr<GoodsData> goods;
    bool bought, switchOn, subTitle;
  } cases[] = {{"first-purchase goods not bought yet", first, false, true, true},
               {"first-purchase goods bought", first, true, true, false},
               {"goods without a first purchase", plain, true, true, true},
               {"switch off", plain, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setSwitch(c.switchOn);
    setPayRecord(c.bought ? c.goods->getId() : 0);
    cell.resetData(c.goods);
    EXPECT_EQ(cell.getDescLabel()->isVisible(), c.subTitle);
    // Here the ratio line follows the switch and nothing else: the plain goods have no ratio text,
    // yet their label counts as visible while the switch is on.
    EXPECT_EQ(cell.getRatioLabel()->isVisible(), c.switchOn);
  }
}

// The price ratio stands in the free band between the picture's frame and the price, readable whole,
// on the store's cell and on the small cell, whether the sub-title takes one line or two.
TEST_F(GoodsListViewTest, ThePriceRatioStandsBetweenThePictureAndThePrice) {
  setSwitch(true);
  setPayRecord(0);
  auto goods = goodsNumber(205);
  goods->setPriceRatioDesc("1元=1667金币");
  goods->setPrice(10);
  // Heights grow upwards, so the checks read from below: price, ratio line, picture, sub-title.
  // The two-line sub-title is the tight case at the top, the lower small cell the tight one
  // overall.
  struct Case {
    const char* what;
    GoodsCell::Look look;
    float height;
    const char* subTitle;
  } cases[] = {{"store cell, one line", GoodsCell::Look::Shelf, 324, "超值"},
               {"store cell, two lines", GoodsCell::Look::Shelf, 324, "首次购买\n额外赠送45000金币"},
               {"small cell", GoodsCell::Look::Small, 300, "超值"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    goods->setStoreSubTitle(c.subTitle);
    GoodsCell cell(pf::Size(231, c.height), c.look);
    cell.resetData(goods);
    const pf::Rect ratio = cell.getRatioLabel()->getBoundingBox();
    const auto& icon = *cell.getIconNode();
    // The icon node is placed by its centre, so half the icon height either way gives the
    // picture's edges.
    const float pictureBottom = icon.getPositionY() - GoodsCell::kIconHeight / 2;
    const float pictureTop = icon.getPositionY() + GoodsCell::kIconHeight / 2;
    // An empty label has no height and could slip through the checks that follow.
    EXPECT_GT(ratio.size.height, 0);
    EXPECT_LE(ratio.getMaxY(), pictureBottom) << "the picture's frame cuts the ratio line";
    // The small cell has no price plate, so the top of the price label itself is the limit there.
    const float priceTop = cell.getPricePlate() ? cell.getPricePlate()->getBoundingBox().getMaxY()
                                                : cell.getPriceLabel()->getBoundingBox().getMaxY();
    EXPECT_GE(ratio.getMinY(), priceTop) << "the price covers the ratio line";
    EXPECT_LE(pictureTop, cell.getDescLabel()->getBoundingBox().getMinY()) << "the sub-title runs into the picture";
  }
}

TEST_F(GoodsListViewTest, AGoodsWithoutAnIconAddressShowsItsItemsIcon) {
  // The item must be in the item table, and the goods must name it by the same id, before its icon
  // can stand in for a missing address.
  gMgr().getItemManager()->setItemConfig(pf::Table::array({{{"id", 3416}, {"type", 34}, {"name", "牌桌"}, {"ver", 1}}}));
  auto goods = goodsNumber(3416);
  goods->setItemId(3416);
  GoodsIconNode icon(pf::Size(198, 126));
  icon.resetData(goods);
  EXPECT_TRUE(icon.getShowsItemIcon());
  EXPECT_NEAR(icon.getContentSize().height, 126, 0.01);
  goods->setIcon("icon_shop_3416.png");
  icon.resetData(goods);
  EXPECT_FALSE(icon.getShowsItemIcon());
  EXPECT_TRUE(icon.getNetImage()->isVisible());
  // The address is still set; the second argument alone turns the choice back to the item's icon.
  icon.resetData(goods, true);
  EXPECT_TRUE(icon.getShowsItemIcon()) << "the dialogs prefer the item";
}

// Records what the horizontal list and the three-goods row report.
struct ClickRecorder : SmallGoodsListViewTarget, GoodsCellTarget {
  // Plain pointers, compared by identity only. They keep nothing alive, so the test holds the
  // lists and cells itself.
  std::vector<std::pair<const SmallGoodsListView*, const GoodsCell*>> listClicks;
  std::vector<const GoodsCell*> cellClicks;
  void goodsListCellDidClicked(SmallGoodsListView& list, GoodsCell& cell) override { listClicks.emplace_back(&list, &cell); }
  void goodsCellOnClicked(GoodsCell& cell) override { cellClicks.push_back(&cell); }
};

TEST_F(GoodsListViewTest, TheHorizontalListHasOneSmallCellPerGoodsAndShowsItsStartAfterAReload) {
  auto recorder = std::make_shared<ClickRecorder>();
  auto list = std::make_shared<SmallGoodsListView>(pf::Size(700, 300));
  list->setTarget(recorder);
  list->setDataSource({goodsNumber(1), goodsNumber(2), goodsNumber(3), goodsNumber(4), goodsNumber(5)});
  list->reloadListView();
  ASSERT_EQ(list->getTableView()->getNumberOfCells(), 5u) << "no spacer after the goods";
  auto shown = list->getShownCells();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0]->getData()->getId(), 1);
  EXPECT_EQ(shown[0]->getContentSize(), pf::Size(232, 300)) << "as high as the list";

  // Scrolls to the far end first, since a list already at its start would pass without the reload
  // doing anything. The new ids start at 7, so cells left from the old goods cannot pass either.
  list->getTableView()->jumpToRight();
  list->setDataSource({goodsNumber(7), goodsNumber(8), goodsNumber(9), goodsNumber(10)});
  list->reloadListView();
  shown = list->getShownCells();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0]->getData()->getId(), 7) << "a reload shows the list from its start";

  // The tap goes from the cell to its list and on to the recorder, and the report names both the
  // list and the cell.
  shown[1]->cellOnClicked();
  ASSERT_EQ(recorder->listClicks.size(), 1u);
  EXPECT_EQ(recorder->listClicks[0].first, list.get());
  EXPECT_EQ(recorder->listClicks[0].second, shown[1].get());
}

TEST_F(GoodsListViewTest, TheSmallCellShowsItsExtraLinesWhateverTheSwitchAndHasNoPricePlate) {
  auto goods = goodsNumber(204);
  goods->setStoreSubTitle("超值");
  goods->setPriceRatioDesc("1元=2500金币");
  // The same goods go into both kinds of cell with the switch off, so the cell's kind is the only
  // cause of the different results.
  setSwitch(false);
  SmallGoodsCell small(pf::Size(232, 300));
  small.resetData(goods);
  EXPECT_TRUE(small.getDescLabel()->isVisible());
  EXPECT_TRUE(small.getRatioLabel()->isVisible());
  EXPECT_EQ(small.getPricePlate(), nullptr);
  GoodsCell shelf(pf::Size(231, 324));
  shelf.resetData(goods);
  EXPECT_FALSE(shelf.getRatioLabel()->isVisible()) << "the shelf cell still follows the switch";
  small.resetData(nullptr);
  EXPECT_FALSE(small.isVisible()) << "no goods hides the cell";
}

TEST_F(GoodsListViewTest, TheThreeGoodsRowSplitsItsWidthAndReportsTheTappedCellAlone) {
  auto recorder = std::make_shared<ClickRecorder>();
  // A width of 690 gives three cells of 230, with their left edges at 0, 230 and 460.
  auto row = std::make_shared<ThreeGoodsCell>(690);
  row->setTarget(recorder);
  row->resetData({goodsNumber(1), goodsNumber(2), nullptr});
  const GoodsCellPtr cells[] = {row->getCell1(), row->getCell2(), row->getCell3()};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i]->getContentSize(), pf::Size(230, 212)) << i;
    EXPECT_NEAR(cells[i]->getPositionX(), 230.0f * static_cast<float>(i), 0.01) << i;
  }
  EXPECT_TRUE(cells[1]->isVisible());
  EXPECT_FALSE(cells[2]->isVisible()) << "a slot without goods hides";
  cells[1]->cellOnClicked();
  // The whole list is compared, so a second report or one from a neighbouring cell would fail as
  // well.
  EXPECT_EQ(recorder->cellClicks, (std::vector<const GoodsCell*>{cells[1].get()}));
}

}  // namespace
}  // namespace mj
