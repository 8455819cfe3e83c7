#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class PayTypePicker;
using PayTypePickerPtr = std::shared_ptr<PayTypePicker>;

// The inline row of pay-type cells that a host dialog places in its own frame: the goods' best pay
// types (at most three) centred, or, when it has none, a contact line with the service number. A
// pressed cell goes to the target's payTypePickerCellDidClicked (PayTypePickerCellTarget); the
// host sets itself as target. Its height never changes after it is built.
class PayTypePicker : public NodeBase {
 public:
  static constexpr float kDefaultWidth = 555;
  static constexpr float kThreeCellGap = 55;
  static constexpr const char* kUnknownReason = "UNKNOWN";
  static constexpr const char* kContactText = "当前无可用的支付方式，请联系客服";

  // Without goods it shows nothing.
  PayTypePicker(std::shared_ptr<const GoodsData> goods, const std::string& reason = kUnknownReason,
                float width = kDefaultWidth);

  const std::vector<int>& getShowPayTypeList() const { return shownPayTypes_; }
  void listenerChangeHeight(std::function<void(float height)> callback) { heightChanged_ = std::move(callback); }

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getReason() const { return reason_; }
  const std::vector<VKButtonPtr>& getCellButtons() const { return cellButtons_; }
  const VKButtonPtr& getContactButton() const { return contactButton_; }

 private:
  void buildCells(const std::vector<int>& payTypes);
  void buildContact();
  void cellOnClicked(const PayTypeDataPtr& payType);
  void contactOnClicked();

  std::shared_ptr<const GoodsData> goods_;
  std::string reason_;
  float width_ = kDefaultWidth;
  std::vector<int> shownPayTypes_;
  std::vector<VKButtonPtr> cellButtons_;
  VKButtonPtr contactButton_;
  std::function<void(float)> heightChanged_;
};

}  // namespace mj
