#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"
#include "platform/ui/EditBox.h"

namespace mj {

class ApplicationAlertLayer;
using ApplicationAlertLayerPtr = std::shared_ptr<ApplicationAlertLayer>;

// What the target of an application may offer: the player confirmed his message to the host.
class ApplicationTarget : public virtual ViewTarget {
 public:
  virtual void applicationAlertLayerConfirm(AlertLayerBase& dialog, const std::optional<std::string>& text) = 0;
};

// The message a player sends with his application to enter a stranger's room: one edit box under
// "对房主说：" in a frame titled "输入验证消息" with a close button, and "确  定". A text longer than
// 120 bytes (40 Chinese characters) is refused as it arrives: the box takes back the last text it
// accepted. The back key and the close button close the dialog.
class ApplicationAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 560;
  static constexpr float kHeight = 300;
  static constexpr std::size_t kMaxBytes = 120;
  static constexpr const char* kViewName = "ApplicationAlertLayer";
  static constexpr const char* kTitle = "输入验证消息";
  static constexpr const char* kCaption = "对房主说：";
  static constexpr const char* kPlaceHolder = "我是......（最多可以输入40字）";
  static constexpr const char* kConfirmTitle = "确  定";
  // What goes for an empty box: the server wants a message.
  static constexpr const char* kBlankMessage = " ";

  static ApplicationAlertLayerPtr create();
  static void registerView();

  explicit ApplicationAlertLayer(const pf::Table& params = pf::Table::object());

  const pf::EditBoxPtr& getContentInput() const { return contentInput_; }
  void setContentInput(const pf::EditBoxPtr& box) { contentInput_ = box; }
  const VKButtonPtr& getConfirmButton() const { return confirmButton_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }

  // Every event of the box checks its text against the byte limit.
  void onEditEvent(const std::string& eventName, pf::EditBox& box);
  void confirmOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void initLayout();

  AlertFrameNodePtr frameNode_;
  pf::EditBoxPtr contentInput_;
  std::string acceptedText_;
  VKButtonPtr confirmButton_;
};

}  // namespace mj
