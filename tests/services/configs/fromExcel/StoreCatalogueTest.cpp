// The shipped store tables against the item catalogue: every goods that a store tab lists can be
// described (its items have catalogue rows with a name, a picture and a detail), and the gold goods
// that the purchase dialogs describe by their gift text carry one.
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

TEST_F(StoreCatalogueTest, TheFirstGoldGoodsCarryTheirGiftText) {
  const std::map<int, std::string> gifts = {
      {200, "3000金币"}, {201, "10000金币"}, {202, "25000金币"}, {203, "45000金币"}, {204, "85000金币"}};
  for (const auto& [id, text] : gifts) {
    const pf::Table* goods = GoodsClientConfig().get().find(id);
    ASSERT_NE(goods, nullptr) << id;
    EXPECT_EQ(goods->value("giftDesc", std::string()), text) << id;
  }
}

}  // namespace
}  // namespace mj
