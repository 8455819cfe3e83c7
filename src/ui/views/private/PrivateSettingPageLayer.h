#pragma once

#include "ui/uikit/LayerBase.h"

namespace mj {

// The base of the room settings pages: made with {size, data} by the settings dialog, which is
// their target; a page made without a size takes the default one. The dialog refreshes a page it
// shows again through `updateLayer`.
class PrivateSettingPageLayer : public LayerBase {
 public:
  static constexpr float kDefaultWidth = 780;
  static constexpr float kDefaultHeight = 425;

  explicit PrivateSettingPageLayer(const pf::Table& params);

  virtual void updateLayer() {}

 protected:
  // The dialog's parameters {isHost, settingData, playCost}.
  const pf::Table& data() const;
  const pf::Table& settingData() const;

 private:
  pf::Table params_;
};

}  // namespace mj
