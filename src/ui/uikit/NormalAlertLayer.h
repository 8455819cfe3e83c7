#pragma once
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Result.h"
#include "platform/ui/ScrollView.h"

namespace mj {

class NormalAlertLayer;
using NormalAlertLayerPtr = std::shared_ptr<NormalAlertLayer>;

// What a text dialog's target (the screen's controller) may offer, each called only when the
// target has it. A target that has one decides what the dialog does next, closing included; without
// it the dialog closes itself.
class AlertClickedLeftTarget : public virtual ViewTarget {
 public:
  virtual void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) = 0;
};
class AlertClickedRightTarget : public virtual ViewTarget {
 public:
  virtual void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) = 0;
};
class AlertClickedCloseTarget : public virtual ViewTarget {
 public:
  virtual void alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) = 0;
};

// The generic text dialog, laid out from one AlertConfig row (or a table of the same columns): a
// frame with an optional title, a rich-text message in a scroll area, up to two typed buttons and an
// optional close button. It is 578 wide and 300 to 500 high; a message taller than its area scrolls
// and bounces. The back key, an outside tap and the frame's close button all go through `close`.
class NormalAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr const char* kInvalidMessage = "信息无效";
  static constexpr float kWidth = 578;
  static constexpr float kMinHeight = 300;
  static constexpr float kMaxHeight = 500;
  static constexpr float kTitleBand = 56;
  static constexpr float kNoTitleBand = 28;
  static constexpr float kBelowTitle = 30;
  static constexpr float kButtonBand = 88;
  static constexpr float kAboveButtons = 10;
  static constexpr float kBottomMargin = 30;
  static constexpr float kSideMargin = 40;
  static constexpr float kTextWidth = kWidth - 2 * kSideMargin;
  static constexpr float kButtonOffset = 130;  // of each of two buttons from the middle

  // The dialog of the row, laid out and showing (input held for the pop-in); the caller only adds
  // it to a stack. A row without a message is refused with "信息无效" and makes no dialog.
  template <class Self = NormalAlertLayer>
  static pf::Result<std::shared_ptr<Self>> create(const pf::Table& row) {
    if (!hasMessage(row)) return refuse<std::shared_ptr<Self>>();
    auto layer = LayerBase::create<Self>(row);
    layer->initLayout(row);
    layer->show(true);
    return pf::Result<std::shared_ptr<Self>>::success(std::move(layer));
  }

  // Use create: the layout needs the finished dialog.
  explicit NormalAlertLayer(const pf::Table& row = {});

  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  void setFrameNode(const AlertFrameNodePtr& frame) { frameNode_ = frame; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  void setLeftButton(const VKButtonPtr& button) { leftButton_ = button; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  void setRightButton(const VKButtonPtr& button) { rightButton_ = button; }
  const RichLabelPtr& getMessageLabel() const { return msgLabel_; }
  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  bool getIsOneBtn() const { return isOneBtn_; }
  // What the opener leaves for the one who handles the buttons: the goods on offer and named values
  // (errorMsg, roomData, uid, ...).
  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goodsData_; }
  void setGoodsData(std::shared_ptr<const GoodsData> goods) { goodsData_ = std::move(goods); }
  const pf::Table& getFields() const { return fields_; }
  void setField(const std::string& name, pf::Table value) { fields_[name] = std::move(value); }

  void leftOnClicked(VKButton& button);
  void rightOnClicked(VKButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // Asks the target's alertDidClickedClose, else hides.
  void close(pf::Node* sender = nullptr) override;
  // Closes when outside taps may, whether showing or not (the block layer's own fade-in holds the
  // first taps back).
  void blockLayerDidClicked(BlockLayer& layer) override;

 protected:
  // Lays the dialog out from the row; subclasses that read rows of their own extend it.
  virtual void initLayout(const pf::Table& row);

 private:
  static bool hasMessage(const pf::Table& row);
  template <class T>
  static pf::Result<T> refuse() {
    logRefusal();
    return pf::Result<T>::failure(kInvalidMessage);
  }
  static void logRefusal();

  RichLabelPtr makeMessageLabel(const pf::Table& row) const;
  VKButtonPtr makeButton(const pf::Table& row, const char* titleColumn, const char* typeColumn, bool left);
  void placeButtons();
  void makeTextArea(float titleBand, float height);

  AlertFrameNodePtr frameNode_;
  VKButtonPtr leftButton_;
  VKButtonPtr rightButton_;
  RichLabelPtr msgLabel_;
  pf::ScrollViewPtr scrollView_;
  bool isOneBtn_ = false;
  std::shared_ptr<const GoodsData> goodsData_;
  pf::Table fields_ = pf::Table::object();
};

}  // namespace mj
