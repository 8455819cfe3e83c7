#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/TableView.h"

namespace mj {

// The team chat at the bottom left of the lobby: the input bar (a field of at most 15 characters
// and the send button) and, once there is a line, the panel of the latest lines "name: text".
class ArenaTeamChatNode : public NodeBase, private pf::TableViewDataSource {
 public:
  static constexpr float kWidth = 700;
  static constexpr float kBarHeight = 60;
  // Three chat lines high: the panel's top stays below the idle tip.
  static constexpr float kPanelHeight = 100;
  static constexpr float kLineHeight = 28;
  static constexpr float kLineFontSize = 20;
  static constexpr int kMaxInput = 15;
  static constexpr int kNicknameWidth = 55;
  static constexpr const char* kPlaceHolder = "点击这里开始聊天";
  static constexpr const char* kSendTitle = "发  送";
  static constexpr const char* kBarImage = "image/public/public_talk_bg_02.png";
  static constexpr const char* kFieldImage = "image/public/public_talk_bg_03.png";
  static constexpr const char* kIconImage = "#btn_iliant.png";

  explicit ArenaTeamChatNode(const pf::Table& params = pf::Table::object());

  // Records with senderNickname and content; none or empty hides the panel.
  void updateMessage(const std::vector<pf::Table>& lines);
  // The typed text, the field emptied; empty without a field.
  std::string getSendText();
  void reloadListView(bool follow);
  // "name: text" of a line; the nickname cut to 55 points.
  static std::string lineText(const pf::Table& line);

  const pf::EditBoxPtr& getEditBox() const { return editBox_; }
  const VKButtonPtr& getSendButton() const { return sendButton_; }
  const pf::NodePtr& getLinePanel() const { return linePanel_; }
  const pf::TableViewPtr& getTableView() const { return tableView_; }

  void onEnterTransitionFinish() override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size cellSizeForTable(pf::TableView& table) override;

  std::vector<pf::Table> lines_;
  pf::EditBoxPtr editBox_;
  VKButtonPtr sendButton_;
  pf::NodePtr linePanel_;
  pf::TableViewPtr tableView_;
};

using ArenaTeamChatNodePtr = std::shared_ptr<ArenaTeamChatNode>;

}  // namespace mj
