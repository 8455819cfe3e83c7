#pragma once
#include <memory>
#include <vector>

#include "platform/base/Table.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestListeningLayer.h"

namespace mj {

// The item-adjusting window: adds or removes an item, all gold, all beans, the whole bag, or one of
// every catalogue item on the test account through the bag's item-adjusting request.
class TestAddItemsLayer : public TestListeningLayer, public TestItemPickerTarget {
 public:
  static constexpr int kVoucherType = 73;
  static constexpr int kRealGoodsType = 100;

  static std::shared_ptr<TestAddItemsLayer> create();
  TestAddItemsLayer() = default;

  const TestItemPickerPtr& getPicker() const { return picker_; }
  const TestInputRow& getCountRow() const { return countRow_; }
  // The catalogue rows the window deals in: neither vouchers nor real goods.
  static pf::Table catalogueRows();

  void confirm();
  void clearGold();
  void clearBeans();
  void clearBag();
  void fillBag();
  void itemPickerDidChangeValue(TestItemPicker& picker, const pf::Table& record) override;

 protected:
  void buildContent() override;

 private:
  static void send(const std::vector<pf::Table>& lines);

  TestItemPickerPtr picker_;
  TestInputRow countRow_;
};

}  // namespace mj
