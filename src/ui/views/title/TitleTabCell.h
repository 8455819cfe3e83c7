#pragma once
#include <memory>

#include "services/models/title/TitleData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"
#include "ui/views/title/TitleAnimNode.h"
#include "platform/render/Sprite.h"

namespace mj {

// One tab of the title window: the title's icon (grey until the title is obtained), the obtained
// or equipped mark at the upper left, the red point of its claimable achievements at the upper
// right, and the animated badge that plays in place of the icon on the worn, selected tab.
// Touches pass on to the scrolling column.
class TitleTabCell : public VKButton {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;
  static constexpr const char* kObtainedMark = "public_jb_yhd.png";
  static constexpr const char* kEquippedMark = "public_jb_yzb.png";

  TitleTabCell();
  static std::shared_ptr<TitleTabCell> create();

  void resetData(const TitleDataPtr& title);
  const TitleDataPtr& getData() const { return data_; }
  void showRedPoint();
  void hideRedPoint();
  void showGetedFlay();
  void hideGetedFlay();
  void showGetedEquip();
  void hideGetedEquip();
  void startTitleAnim();
  void stopTitleAnim();
  void showSelectedIcon() { icon_->setVisible(true); }
  void hideSelectedIcon() { icon_->setVisible(false); }

  bool isIconGrey() const { return grey_; }
  const pf::SpritePtr& getObtainedMark() const { return obtained_; }
  const pf::SpritePtr& getEquippedMark() const { return equipped_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const std::shared_ptr<TitleAnimNode>& getTitleAnim() const { return anim_; }
  const std::shared_ptr<NetImage>& getIcon() const { return icon_; }

 private:
  void build();
  void setIconGrey(bool grey);

  TitleDataPtr data_;
  std::shared_ptr<NetImage> icon_;
  pf::SpritePtr obtained_;
  pf::SpritePtr equipped_;
  std::shared_ptr<RedPointNode> redPoint_;
  std::shared_ptr<TitleAnimNode> anim_;
  bool grey_ = true;
};

using TitleTabCellPtr = std::shared_ptr<TitleTabCell>;

}  // namespace mj
