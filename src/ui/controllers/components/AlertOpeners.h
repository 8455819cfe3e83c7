#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "platform/base/Table.h"

namespace mj {

class AlertLayerBase;
class NormalAlertLayer;

// The named openers of the dialog root layer that the controller's components call. The dialog root
// layer offers them by implementing this interface; while it does not, the components open nothing.
class AlertOpeners {
 public:
  virtual ~AlertOpeners() = default;
  // The quick-recharge dialog of that number for the goods (or none), labelled with the reason;
  // nothing without a number.
  virtual std::shared_ptr<AlertLayerBase> showQuickRechargeAlertWithConfigId(
      std::optional<int> alertId, const std::shared_ptr<const GoodsData>& goods, const std::string& reason) = 0;
  // The player's own detailed profile.
  virtual void showDetailedInfoAlertLayer() = 0;
  // The confirmation of deleting the friend of that id; `params` fills the dialog's text.
  virtual std::shared_ptr<NormalAlertLayer> showConfirmDeleteFriendAlert(const pf::Table& params,
                                                                         std::int64_t uid) = 0;
};

}  // namespace mj
