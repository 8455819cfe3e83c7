#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// The table chat dialog: phrases and a short free text on one tab, faces on the other. A message
// goes to the target (the table controller's chat component), which decides whether it leaves;
// the text left in the input box when the dialog closes comes back in the next one.
class ChatAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 635;
  static constexpr float kHeight = 424;
  static constexpr float kTabWidth = 68;
  static constexpr float kTabHeight = 197;
  static constexpr int kMaxTextLength = 20;
  static constexpr float kBelowCentre = 20;
  static constexpr float kRowHeight = 48;
  static constexpr int kFacesPerRow = 4;
  static constexpr float kFaceScale = 0.85f;
  static constexpr const char* kPlaceHolder = "说点什么吧～";
  static constexpr const char* kSensitiveToast = "发送失败，聊天信息中带有敏感词~";
  static constexpr const char* kAtlas = "res/texture/chat.plist";

  explicit ChatAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<ChatAlertLayer> create(const pf::Table& params = pf::Table::object());
  // Makes "ChatAlertLayer" of the dialog root layer this class.
  static void registerView();

  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }

  void commonOnClicked();
  void faceOnClicked();
  void showCommon();
  void showFace();
  void commonCellOnClicked(int row);
  void faceCellOnClicked(int faceId);
  void sendOnClicked();
  void sendMsg(int type, int tagId, const pf::Table& content);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // Grows out of a screen point and shrinks back into it: the panel stays centred 20 below the
  // screen's centre, its anchor moved to the point.
  void setStartShowPos(const pf::Vec2& screenPoint);
  void hide(bool animated) override;
  // The table leaving with the dialog open keeps the typed text for the next dialog.
  void onExitTransitionStart() override;

  const AlertFrameNodePtr& getFrameNode() const { return frame_; }
  const pf::EditBoxPtr& getInputBox() const { return input_; }
  const VKButtonPtr& getCommonTab() const { return commonTab_; }
  const VKButtonPtr& getFaceTab() const { return faceTab_; }
  const pf::NodePtr& getCommonPanel() const { return commonPanel_; }
  const pf::NodePtr& getFacePanel() const { return facePanel_; }
  const pf::ScrollViewPtr& getFaceGrid() const { return faceGrid_; }
  const std::vector<VKButtonPtr>& getFaceCells() const { return faceCells_; }
  const std::vector<VKButtonPtr>& getPhraseCells() const { return phraseCells_; }
  // The text kept from the last closed dialog (memory only).
  static std::string& notSendChatMessage();

 protected:
  // Builds the dialog; variants change the remembered tab before and trim the dialog after it.
  void initLayout();

 private:
  VKButtonPtr createTabButton(const std::string& title, const pf::Size& size);
  pf::NodePtr createCommonPanel();
  pf::NodePtr createFacePanel();
  VKButtonPtr getCommonCell(int index, const std::string& text, float width, float height);
  VKButtonPtr getFaceCell(const std::string& icon, float width, float height);
  void storeTab(int tab);
  void toast(const std::string& text);
  void toastById(int id);

  int uid_ = 0;
  pf::NodePtr panel_;
  AlertFrameNodePtr frame_;
  pf::EditBoxPtr input_;
  VKButtonPtr commonTab_, faceTab_;
  pf::NodePtr commonPanel_, facePanel_;
  pf::ScrollViewPtr faceGrid_;
  std::vector<VKButtonPtr> faceCells_, phraseCells_;
};

}  // namespace mj
