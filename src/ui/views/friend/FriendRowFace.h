#pragma once
#include <memory>

#include "services/models/friend/FriendData.h"
#include "ui/views/friend/FriendHeadNode.h"
#include "platform/render/Label.h"
#include "platform/engine/Node.h"

namespace mj {

// What the friend row, the search result card and the applicant row have in common, 384 × 126:
// the online or offline background, the selection highlight, the head, the nickname with the sex
// mark 3 points after it, and the status and title lines. Online rows show the head in colour and
// the nickname in the VIP nickname colour; offline rows a grey head and dark brown texts.
class FriendRowFace {
 public:
  static constexpr float kWidth = 384;
  static constexpr float kHeight = 126;
  static constexpr float kTextX = 128;

  // Builds the face's nodes into `owner`.
  explicit FriendRowFace(pf::Node& owner);

  // Fills the common parts; `statusColor` is the online status colour of the row kind.
  void reload(FriendData& record, const pf::Color4B& statusColor);
  void setSelected(bool selected) { highlight_->setVisible(selected); }
  bool isSelected() const { return highlight_->isVisible(); }

  const pf::NodePtr& getOnlineBack() const { return onlineBack_; }
  const pf::NodePtr& getOfflineBack() const { return offlineBack_; }
  const pf::NodePtr& getHighlight() const { return highlight_; }
  const pf::NodePtr& getHeadHost() const { return headHost_; }
  const std::shared_ptr<FriendHeadNode>& getHead() const { return head_; }
  const pf::LabelPtr& getNickname() const { return nickname_; }
  const pf::NodePtr& getSexMark() const { return sexMark_; }
  const pf::LabelPtr& getStatus() const { return status_; }
  const pf::LabelPtr& getTitle() const { return title_; }

  static const pf::Color4B kOfflineText;

 private:
  pf::NodePtr onlineBack_, offlineBack_, highlight_, headHost_;
  std::shared_ptr<FriendHeadNode> head_;
  pf::LabelPtr nickname_, status_, title_;
  pf::NodePtr sexMark_;
  pf::NodePtr sexPicture_;
};

}  // namespace mj
