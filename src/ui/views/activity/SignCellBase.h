#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/ClippingRectangleNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ParticleSystem.h"
#include "services/models/sign/SignDayData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/SignItemNode.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class SignCellBase;
using SignCellBasePtr = std::shared_ptr<SignCellBase>;

// One day of a sign-in calendar: its background, VIP badge, items and name, the claimed or expired
// stamp over a dimming mask, and for today a turning glow behind the items and rising sparks.
class SignCellBase : public NodeBase {
 public:
  using ClickedListener = std::function<void(SignCellBase& cell, const ItemDataPtr& item)>;
  static constexpr float kNameWidth = 150;
  static constexpr float kNameSize = 23;
  // A name wider than its row is set at this size times the row's width over the name's width.
  static constexpr float kNameShrinkBase = 26;

  // {size, itemCount (1 or 2)}.
  explicit SignCellBase(const pf::Table& params = pf::Table::object());

  void resetData(const SignDayDataPtr& record, bool taken, bool missed, bool today);
  void showSignAnimate();
  SignCellBase& setClickedListener(ClickedListener listener);
  const SignDayDataPtr& getData() const { return data_; }

  // What the cell shows now, for the pages and their checks.
  const pf::SpritePtr& getStamp() const { return stamp_; }
  bool isStampTaken() const { return stampTaken_; }
  const pf::LayerColorPtr& getMask() const { return mask_; }
  const pf::SpritePtr& getVipBadge() const { return vip_; }
  const pf::LabelPtr& getNameLabel() const { return name_; }
  const std::string& getBackgroundName() const { return backgroundName_; }
  bool isLit() const;
  const std::vector<ItemDataPtr>& getItems() const { return items_; }
  const std::vector<VKButtonPtr>& getSlots() const { return slots_; }
  const std::vector<std::shared_ptr<SignItemNode>>& getIcons() const { return icons_; }

 private:
  void build(int itemCount);
  void setBackground(const std::string& name);
  void showGlow(bool shown);
  void showSparks(bool shown);
  void slotOnClicked(std::size_t index);

  SignDayDataPtr data_;
  pf::SpritePtr background_;
  std::string backgroundName_;
  pf::SpritePtr vip_;
  pf::SpritePtr stamp_;
  bool stampTaken_ = false;
  pf::LayerColorPtr mask_;
  pf::ClippingRectangleNodePtr effects_;
  std::vector<VKButtonPtr> slots_;
  std::vector<std::shared_ptr<SignItemNode>> icons_;
  std::vector<ItemDataPtr> items_;
  std::vector<pf::SpritePtr> glows_;
  pf::ParticleSystemPtr sparks_;
  pf::LabelPtr name_;
  ClickedListener listener_;
};

}  // namespace mj
