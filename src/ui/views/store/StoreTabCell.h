#pragma once
#include <memory>

#include "services/models/store/StoreTabData.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class StoreTabCell;
using StoreTabCellPtr = std::shared_ptr<StoreTabCell>;

// One tab of the store's tab column: the tab face (lit when pressed or selected), the tab's icon
// left of its name. Drags pass through, so the column can scroll.
class StoreTabCell : public VKButton {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;
  static constexpr float kFontSize = 25;
  static constexpr const char* kNormalImage = "#btn_tab2_normal.png";
  static constexpr const char* kOnImage = "#btn_tab2_on.png";

  static StoreTabCellPtr create();
  StoreTabCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

  void resetData(const StoreTabDataPtr& tab);
  const StoreTabDataPtr& getData() const { return data_; }
  const pf::SpritePtr& getIcon() const { return icon_; }
  const pf::LabelPtr& getNameLabel() const { return name_; }

 private:
  void build();

  StoreTabDataPtr data_;
  pf::SpritePtr icon_;
  pf::LabelPtr name_;
};

}  // namespace mj
