#pragma once
#include <memory>

#include "services/models/bag/BagTabData.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class BagTabCell;
using BagTabCellPtr = std::shared_ptr<BagTabCell>;

// One tab of the bag's tab column: a mirrored tab face (resting, or raised while pressed and when
// selected), the tab's icon when it names one, and its caption. Drags pass through.
class BagTabCell : public VKButton {
 public:
  static constexpr float kWidth = 110;
  static constexpr float kHeight = 92;
  static constexpr float kFontSize = 22;
  static constexpr const char* kNormalImage = "#btn_tab2_normal.png";
  static constexpr const char* kSelectedImage = "#btn_tab2_on.png";

  static BagTabCellPtr create();
  BagTabCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

  void resetData(const BagTabDataPtr& tab);
  const BagTabDataPtr& getData() const { return data_; }
  const pf::SpritePtr& getIcon() const { return icon_; }
  const pf::LabelPtr& getCaption() const { return caption_; }

 private:
  void build();

  BagTabDataPtr data_;
  pf::SpritePtr icon_;
  pf::LabelPtr caption_;
};

}  // namespace mj
