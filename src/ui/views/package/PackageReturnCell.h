#pragma once
#include <memory>

#include "platform/render/Sprite.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// A tab of the returning-player dialog: the row's name over a normal or an "on" background (the
// pressed and the selected look), with the row's icon. It lets touches through to the list below.
class PackageReturnCell : public VKButton {
 public:
  // {size}.
  explicit PackageReturnCell(const pf::Table& params = pf::Table::object());

  void resetData(const pf::Table& row);
  const pf::Table& getData() const { return data_; }
  const pf::SpritePtr& getIcon() const { return icon_; }

 private:
  pf::Table data_;
  pf::SpritePtr icon_;
};

}  // namespace mj
