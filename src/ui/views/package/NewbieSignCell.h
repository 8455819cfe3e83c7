#pragma once
#include <memory>

#include "services/models/sign/SignDayData.h"
#include "ui/uikit/SignItemNode.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {

class NewbieSignCell;
using NewbieSignCellPtr = std::shared_ptr<NewbieSignCell>;

// One day of the newbie calendar: its background, the ribbon with the day's name and the award.
// Three looks: plain, glowing (today, not signed) and signed (grey with the stamp); a glowing cell
// turns signed when tapped and no look goes back. Built from params {data}; nothing without a row.
class NewbieSignCell : public VKButton {
 public:
  static constexpr float kWidth = 174;
  static constexpr float kHeight = 156;
  static constexpr float kPressScale = 1.06f;
  static constexpr float kItemScale = 0.69f;
  static constexpr float kDayFontSize = 19;
  static constexpr float kSignedTime = 0.2f;
  static constexpr float kStampStartScale = 5;
  static constexpr float kFrameTime = 0.1f;
  static constexpr const char* kDefaultBackground = "package_xsqd_btn_orange.png";
  static constexpr const char* kStampImage = "#btn_ylq_01.png";
  static constexpr const char* kSignSound = "sound/sign_kiss.";
  static const pf::Color3B kSignedColor;

  static NewbieSignCellPtr create(const SignDayDataPtr& data);
  explicit NewbieSignCell(const pf::Table& params = pf::Table::object());

  virtual void initLayout(const pf::Table& params);

  const SignDayDataPtr& getData() const { return data_; }
  void setData(const SignDayDataPtr& data) { data_ = data; }
  bool getIsSigned() const { return isSigned_; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  void setRootNode(const pf::NodePtr& node) { rootNode_ = node; }
  const pf::LabelPtr& getDayLabel() const { return dayLabel_; }
  void setDayLabel(const pf::LabelPtr& label) { dayLabel_ = label; }
  const std::shared_ptr<SignItemNode>& getItemNode() const { return itemNode_; }
  void setItemNode(const std::shared_ptr<SignItemNode>& node) { itemNode_ = node; }
  const pf::NodePtr& getGrowNode() const { return growNode_; }
  void setGrowNode(const pf::NodePtr& node) { growNode_ = node; }
  const pf::SpritePtr& getSignedMark() const { return signedMark_; }
  void setSignedMark(const pf::SpritePtr& mark) { signedMark_ = mark; }

  // Today's glow, made once.
  void showGrow();
  void hideGrow();
  // The glow's endless frame animation, drawn additively.
  virtual pf::NodePtr newAnimation();
  // Grey with the stamp; animated, the stamp drops in from five times its size with the kiss sound.
  void setIsSigned(bool isSigned, bool animated);

 protected:
  // The inner node of the size, the button's backgrounds, with the ribbon and day label on it.
  pf::NodePtr buildBase(const pf::Size& size, const std::string& background);
  pf::NodePtr frameAnimation(const char* plist, const char* name, int frames);

 private:
  SignDayDataPtr data_;
  bool isSigned_ = false;
  pf::NodePtr rootNode_;
  pf::LabelPtr dayLabel_;
  std::shared_ptr<SignItemNode> itemNode_;
  pf::NodePtr growNode_;
  pf::SpritePtr signedMark_;
};

}  // namespace mj
