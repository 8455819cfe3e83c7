#pragma once
#include <memory>

#include "services/models/store/StoreTabData.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class StoreSubTabCell;
using StoreSubTabCellPtr = std::shared_ptr<StoreSubTabCell>;

// One sub-tab of the item tab's bar. Its index type gives the face: 1 the left end (mirrored end
// piece), 2 the right end, 3 a middle piece. The name is light when resting, dark when lit.
class StoreSubTabCell : public VKButton {
 public:
  static constexpr float kFontSize = 28;
  static constexpr const char* kEndImage = "#shop_tab_normal1.png";
  static constexpr const char* kMiddleImage = "#shop_tab_normal2.png";
  static constexpr const char* kOnImage = "#shop_tab_on.png";

  static StoreSubTabCellPtr create(const pf::Size& size = pf::Size(118, 38), int indexType = 3);
  StoreSubTabCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

  void resetData(const StoreTabDataPtr& tab);
  const StoreTabDataPtr& getData() const { return data_; }
  int getIndexType() const { return indexType_; }
  const pf::LabelPtr& getNameLabel() const { return name_; }
  // Lit cells get the dark name.
  void setLit(bool lit);

 private:
  void build(const pf::Size& size, int indexType);

  StoreTabDataPtr data_;
  int indexType_ = 3;
  pf::LabelPtr name_;
};

}  // namespace mj
