#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Opens every store and payment dialog for any goods without paying: the window is the target of
// each dialog it opens and answers none of their buttons, so every button only closes its dialog.
// The goods comes from the picker, else from each button's default.
class TestPayAlertLayer : public TestLayerBase, public TestItemPickerTarget {
 public:
  enum class Kind { Gold = 1, Diamond = 2, Bean = 3 };
  static constexpr int kResultGoods = 12;
  static constexpr const char* kPickerTitle = "商品";

  static std::shared_ptr<TestPayAlertLayer> create();

  // The goods rows of the build's platform: 2 or 3 in the app store build, else 1 or 3.
  static pf::Table goodsRows();
  // The picker's goods, else the fallback.
  std::shared_ptr<GoodsData> chosenGoods(const std::function<std::shared_ptr<const GoodsData>()>& fallback) const;
  // The made-up orders of "支付成功" and "支付失败".
  static OrderDataPtr newPaidOrder(const std::shared_ptr<GoodsData>& goods);
  static OrderDataPtr newFailedOrder(const std::shared_ptr<GoodsData>& goods);

  // Each opens its dialog and makes the window its target; none when nothing opens.
  AlertLayerBasePtr openQuickRecharge(int alertId, Kind kind, const std::string& reason);
  AlertLayerBasePtr openResult(const std::string& title);
  AlertLayerBasePtr openPackage(const std::string& title);
  void clearDefaultPayType();

  const TestItemPickerPtr& getPicker() const { return picker_; }
  void itemPickerDidChangeValue(TestItemPicker& picker, const pf::Table& record) override;

 protected:
  void buildContent() override;

 private:
  AlertLayerBasePtr adopt(const AlertLayerBasePtr& dialog);
  void addButton(const std::string& title, int style, const pf::Vec2& at, std::function<void()> action);

  TestItemPickerPtr picker_;
};

}  // namespace mj
