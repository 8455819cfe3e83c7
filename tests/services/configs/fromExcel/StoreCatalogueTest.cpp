// The shipped store tables against the item catalogue: every goods that a store tab lists can be
// described (its items have catalogue rows with a name, a picture and a detail), and the gift texts
// of the purchase dialogs name only what is given on top.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/files/FileUtils.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/configs/fromExcel/StoreTables.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

class StoreCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    for (DataTableHolder* table : {&StoreConfig(), &GoodsClientConfig(), &ItemConfig()}) {
      table->reload();
      ASSERT_TRUE(table->getLastError().empty()) << table->getLastError();
    }
  }
  void TearDown() override { pf::FileUtils::reset(); }
};

TEST_F(StoreCatalogueTest, EveryListedGoodsSellsItemsTheCatalogueDescribes) {
  int listed = 0;
  for (const pf::Table& place : StoreConfig().get().rows()) {
    if (place.value("tid", 0) == 0) continue;  // placed in no tab: never listed
    const int goodsId = place["id"].get<int>();
    const pf::Table* goods = GoodsClientConfig().get().find(goodsId);
    ASSERT_NE(goods, nullptr) << "goods " << goodsId;
    if (goods->value("isPackage", false)) continue;  // a package is described by its own dialog
    ++listed;
    for (const pf::Table& line : (*goods)["items"]) {
      const int itemId = line["id"].get<int>();
      SCOPED_TRACE("goods " + std::to_string(goodsId) + ", item " + std::to_string(itemId));
      const pf::Table* item = ItemConfig().get().find(itemId);
      ASSERT_NE(item, nullptr) << "no catalogue row";
      for (const char* column : {"name", "icon", "detail"}) {
        EXPECT_FALSE(item->value(column, std::string()).empty()) << column;
      }
      if (line.value("count", 0) == 1) {
        EXPECT_EQ((*goods)["name"], (*item)["name"]) << "a single item's goods is named after it";
      }
    }
  }
  EXPECT_GT(listed, 60);
}

// The purchase dialogs say ",并赠送<gift text>" and ",首次购买额外赠送<first-purchase text>": a goods
// carries a gift text exactly when it gives gift items, and a first-purchase text exactly when a
// first purchase gives more, so that no dialog names what it sells as a gift.
TEST_F(StoreCatalogueTest, GiftTextsNameOnlyWhatIsGivenOnTop) {
  for (const pf::Table& goods : GoodsClientConfig().get().rows()) {
    SCOPED_TRACE("goods " + std::to_string(goods.value("id", 0)));
    bool gifts = false;
    for (const pf::Table& line : goods.value("items", pf::Table::array())) gifts = gifts || line.value("isGift", false);
    const pf::Table first = goods.value("firstItems", pf::Table::array());
    EXPECT_EQ(!goods.value("giftDesc", std::string()).empty(), gifts);
    EXPECT_EQ(!goods.value("firstGiftDesc", std::string()).empty(), first.is_array() && !first.empty());
  }
  struct Case {
    int id;
    const char *gift, *first;
  };
  const Case cases[] = {{200, "", ""}, {202, "", "25000金币"}, {204, "", "85000金币"}, {501, "90000金币", ""}};
  for (const Case& c : cases) {
    const pf::Table* goods = GoodsClientConfig().get().find(c.id);
    ASSERT_NE(goods, nullptr) << c.id;
    EXPECT_EQ(goods->value("giftDesc", std::string()), c.gift) << c.id;
    EXPECT_EQ(goods->value("firstGiftDesc", std::string()), c.first) << c.id;
  }
}

}  // namespace
}  // namespace mj
