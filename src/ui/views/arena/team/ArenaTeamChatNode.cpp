/*
 * Builds the chat bar and the line panel, and serves as the data source that the panel's table
 * asks for rows. New lines enter through updateMessage, which stores them and then reloads the
 * table, so the stored list and the rows agree. Outgoing text takes the other way: a click on the
 * send button notifies the target, which can fetch the text from the node. The input field stays
 * hidden until the enter transition has finished.
 */
#include "ui/views/arena/team/ArenaTeamChatNode.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/arena/team/ArenaTeamRootTarget.h"
#include "platform/base/TableReader.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TableViewCell.h"

namespace mj {
namespace {

constexpr float kFieldX = 60;
constexpr float kFieldWidth = 470;
constexpr float kFieldHeight = 40;
constexpr float kButtonWidth = 120;
constexpr float kPanelInset = 8;
constexpr pf::Color4B kPanelColour{70, 40, 20, 150};

}  // namespace

ArenaTeamChatNode::ArenaTeamChatNode(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kBarHeight + kPanelHeight));
  auto bar = pf::Sprite::create(kBarImage);
  bar->setAnchorPoint(pf::Vec2(0, 0));
  addChild(bar, 0);
  auto icon = pf::Sprite::create(kIconImage);
  icon->setPosition(kFieldX / 2, kBarHeight / 2);
  addChild(icon, 1);
  auto field = pf::Sprite::create(kFieldImage);
  field->setAnchorPoint(pf::Vec2(0, 0.5f));
  field->setPosition(kFieldX, kBarHeight / 2);
  addChild(field, 1);
  editBox_ = pf::EditBox::create(pf::Size(kFieldWidth, kFieldHeight));
  editBox_->setAnchorPoint(pf::Vec2(0, 0.5f));
  // The box starts 6 to the right of the field picture, so typed text does not touch the picture's
  // left edge.
  editBox_->setPosition(kFieldX + 6, kBarHeight / 2);
  editBox_->setMaxLength(kMaxInput);
  editBox_->setPlaceHolder(kPlaceHolder);
  editBox_->setFontSize(kLineFontSize);
  editBox_->setVisible(false);
  addChild(editBox_, 2);
  sendButton_ = ButtonHelper::createButtonWithType(kA4GreenButton, kSendTitle, kButtonWidth);
  // The helper may return nothing; a bare button keeps the calls below and getSendButton valid.
  if (!sendButton_) sendButton_ = std::make_shared<VKButton>();
  sendButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The centre lies at 60 + 470 + 20 + 60 = 610, so the button spans 550 to 670 and stays inside
  // the width of 700.
  sendButton_->setPosition(kFieldX + kFieldWidth + 20 + kButtonWidth / 2, kBarHeight / 2);
  sendButton_->setClickedListener([this](VKButton& button, bool) {
    // The target is looked up at the click, so one set after construction is found; without a
    // fitting target the click does nothing. The text is not passed along: it is still in the
    // field until getSendText takes it.
    if (auto target = target_.as<ArenaTeamRootTarget>()) target->arenaTeamChatNodeDidClickedSendMessage(*this, button);
  });
  addChild(sendButton_, 2);
  linePanel_ = pf::LayerColor::create(kPanelColour, kWidth, kPanelHeight);
  linePanel_->setPosition(0, kBarHeight);
  linePanel_->setVisible(false);
  addChild(linePanel_, 0);
  // The inset leaves a height of 100 - 2 * 8 = 84, exactly three rows of 28. A change to the row
  // height or the inset cuts a row.
  tableView_ = pf::TableView::create(this, pf::Size(kWidth - 2 * kPanelInset, kPanelHeight - 2 * kPanelInset));
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  tableView_->setPosition(kPanelInset, kPanelInset);
  linePanel_->addChild(tableView_);
}

// The field shows once the lobby is up, so no keyboard opens during the entry.
void ArenaTeamChatNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  editBox_->setVisible(true);
}

void ArenaTeamChatNode::updateMessage(const std::vector<pf::Table>& lines) {
  if (lines.empty()) {
    // The table is not reloaded here: it is hidden along with its panel, and the next call with
    // lines reloads it before it matters.
    lines_.clear();
    linePanel_->setVisible(false);
    return;
  }
  linePanel_->setVisible(true);
  lines_ = lines;
  reloadListView(true);
}

// Reading also clears the field, so a second call returns an empty string; a caller that may need
// the text again must keep it.
std::string ArenaTeamChatNode::getSendText() {
  if (!editBox_) return "";
  std::string text = editBox_->getText();
  editBox_->setText("");
  return text;
}

void ArenaTeamChatNode::reloadListView(bool follow) {
  // Size and position are read before reloadData, because the reload changes them and the old
  // values tell where the reader was.
  const float view = tableView_->getContentSize().height;
  const float oldHeight = tableView_->getInnerContainerSize().height;
  const float oldY = tableView_->getInnerContainerPosition().y;
  // Scrolled up from the newest lines: the container is below its lowest position (0).
  const bool scrolledAway = oldY < -0.5f;
  tableView_->reloadData();
  const float height = tableView_->getInnerContainerSize().height;
  if (follow && height > oldHeight) {
    if (scrolledAway) {
      // The same lines stay in sight: the distance from the top edge is kept.
      const float fromTop = oldY - (view - oldHeight);
      tableView_->setInnerContainerPosition(pf::Vec2(0, fromTop + view - height));
    } else if (height > view) {
      tableView_->jumpToBottom();
    }
    return;
  }
  // Reached without follow, or when the content did not grow; the newest line is then shown
  // wherever the list stood before.
  tableView_->jumpToBottom();
}

std::string ArenaTeamChatNode::lineText(const pf::Table& line) {
  const std::string content = pf::TableReader::fieldOr(line, "content", "");
  const std::string nickname = pf::TableReader::fieldOr(line, "senderNickname", "");
  // Only a line with neither name nor text is blank; if one of them is missing, the separator
  // still appears.
  if (content.empty() && nickname.empty()) return "";
  return getNicknameLabelString(kNicknameWidth, nickname, static_cast<int>(kLineFontSize)) + ": " + content;
}

std::size_t ArenaTeamChatNode::numberOfCellsInTableView(pf::TableView&) { return lines_.size(); }

pf::Size ArenaTeamChatNode::cellSizeForTable(pf::TableView&) {
  return pf::Size(kWidth - 2 * kPanelInset, kLineHeight);
}

pf::TableViewCellPtr ArenaTeamChatNode::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto cell = table.dequeueCell();
  if (!cell) {
    cell = std::make_shared<pf::TableViewCell>();
    auto label = pf::Label::createWithSystemFont("", "", kLineFontSize);
    // The name is how a recycled cell's label is found again below.
    label->setName("line");
    label->setAnchorPoint(pf::Vec2(0, 0.5f));
    label->setPosition(4, kLineHeight / 2);
    cell->addChild(label);
  }
  if (auto label = std::dynamic_pointer_cast<pf::Label>(cell->getChildByName("line"))) {
    // The text is written on each request, since a recycled cell still holds another line's text;
    // an index past the end gives a blank row.
    label->setString(idx < lines_.size() ? lineText(lines_[idx]) : "");
  }
  return cell;
}

}  // namespace mj
