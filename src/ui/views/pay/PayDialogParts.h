#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// What the pay dialogs build alike: the pay-type cell as a scale button, the contact line for
// goods that cannot be paid, and the statistics' common values.
class PayDialogParts {
 public:
  static constexpr float kPressedScale = 1.06f;
  static constexpr const char* kContactText = "当前无可用的支付方式，请联系客服";

  // A PayTypePickerCell showing the record for the goods, inside a button that scales while pressed.
  static VKButtonPtr cellButton(const PayTypeDataPtr& payType, const GoodsData& goods,
                                std::function<void()> onClicked);
  // The contact text and, underlined below it, the service number, as one button.
  static VKButtonPtr contactButton(float fontSize, std::function<void()> onClicked);
  // Where n cells of that width and gap sit, centred on 0.
  static std::vector<float> centredXs(int count, float cellWidth, float gap);

  static pf::Table idList(const std::vector<int>& ids);
  static pf::Table recommendedPayType(const GoodsData* goods);
  static pf::Table firstGift(const GoodsData* goods);
  static pf::Table goodsId(const GoodsData* goods);
};

}  // namespace mj
