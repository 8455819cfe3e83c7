#pragma once
#include <functional>

#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"

namespace mj {

// What the gift-pack guide shows: the pack's storage-box entry {pid, endTimestamp, iconUrl}, the
// box's total red point, the pack's trigger row {id, title}, the guide texts by pack id (the
// default under 0) and what a tap on the pack button does (with the guide layer and the button).
struct PackageGuideParams {
  pf::Table info = pf::Table::object();
  int totalRedPoint = 0;
  std::function<void(pf::Node& layer, VKButton& button)> callback;
  pf::Table packageConfig = pf::Table::object();
  pf::Table guideConifg = pf::Table::object();
};

// What the gift-pack guide's views ask of their target when they are done.
class PackageGuideTarget : public virtual ViewTarget {
 public:
  virtual void removeGuideLayer() {}
};

}  // namespace mj
