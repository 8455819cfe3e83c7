#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/item/ItemData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class AlertRootLayer;

// What the triggered package dialogs share: their pay statistics, the item detail popup over a
// tapped icon, the current controller's dialog stack and toast.
class PackageDialogSupport {
 public:
  static constexpr float kPressedScale = 1.06f;
  static constexpr const char* kOfferEndedText = "亲爱的玩家活动已结束";

  // The pay types shown, or a list of only the recommended one when none are.
  static pf::Table shownPayTypes(const GoodsData* goods, const std::vector<int>& shown = {});
  static void recordShowed(const std::string& reason, const GoodsData* goods, const pf::Table& payTypes,
                           const pf::Table& automatic);
  static void recordButton(const std::string& reason, const GoodsData* goods, const std::string& title,
                           const pf::Table& payTypes, const pf::Table& automatic = nullptr);
  // The item detail popup pushed on the stack, anchored at the button's rectangle on the screen
  // (world origin, size times scale).
  static void openItemDetail(const ItemDataPtr& item, const pf::Node& button);
  // An item icon with its count inside a button that grows while pressed.
  // Inside a scrolling list it lets the touches through.
  static VKButtonPtr itemButton(const ItemDataPtr& item, float scale = 1, bool needCount = true, bool swallowTouches = true);
  // The offers' shell: the row's outside-tap and back-key switches, the shade, a centred root of
  // the size, and on it a panel that keeps its touches (only a tap beside it is an outside tap).
  // Returns the root.
  static pf::NodePtr addOfferShell(AlertLayerBase& dialog, const pf::Table& alertInfo, const pf::Size& size,
                                   int panelZ = 0);
  static void toast(const std::string& text);
  static std::shared_ptr<AlertRootLayer> alerts();
};

}  // namespace mj
