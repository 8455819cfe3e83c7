#pragma once
#include <memory>

#include "ui/uikit/StandInAlertLayer.h"

namespace mj {

class PrivateSettingAlertLayer;
using PrivateSettingAlertLayerPtr = std::shared_ptr<PrivateSettingAlertLayer>;

// The private room's settings dialog, standing in until the private-room views are built: it shows
// as a stand-in dialog and offers the room settings as it was opened with them (`settingData`:
// {enterRoomAuth, applyFriendAuth, autopay}), since nothing on it changes them, and its save
// button's state.
class PrivateSettingAlertLayer : public StandInAlertLayer {
 public:
  static PrivateSettingAlertLayerPtr create(const pf::Table& params);
  explicit PrivateSettingAlertLayer(const pf::Table& params);

  // The settings as they stand on the dialog; a permission not set is absent.
  const pf::Table& getNewData() const { return newData_; }
  void setNewData(pf::Table data) { newData_ = std::move(data); }
  bool getEnabledSave() const { return enabledSave_; }
  void setEnabledSave(bool enabled) { enabledSave_ = enabled; }

 private:
  pf::Table newData_;
  bool enabledSave_ = true;
};

}  // namespace mj
