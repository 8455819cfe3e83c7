#pragma once
#include <map>
#include <optional>

#include "app/models/bag/CardBackgroundData.h"
#include "app/models/base/ManagerBase.h"

namespace mj {

// The bag. Not built yet: the login's requests for the item table, the bag and the equipment are
// only logged; there is no local data to clear. Until the equipment answer is read, the installed
// items are set directly (setInstalledItemId), which is what the card back is looked up from.
class BagManager : public ManagerBase {
 public:
  virtual void requestItemConfig(int uid);
  virtual void requestBagInfo(int uid);
  virtual void requestEquipInfo(int uid);
  virtual void clearOldLocalData();

  // The item installed in an equipment part; none takes it off.
  void setInstalledItemId(int partId, std::optional<int> itemId);
  std::optional<int> getInstalledItemId(int partId) const;

  // The card-back record of the item installed in the card-back part, or record 0 when nothing is
  // installed there; none when the installed item has no record.
  std::optional<CardBackgroundData> getCurrentCardBackgroundData() const;

 private:
  std::map<int, int> installed_;  // item id by part id
};

}  // namespace mj
