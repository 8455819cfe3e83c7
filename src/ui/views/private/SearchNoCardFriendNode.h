#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class SearchNoCardFriendNode;
using SearchNoCardFriendNodePtr = std::shared_ptr<SearchNoCardFriendNode>;

// What the target of a share button may offer; the sender is the panel or dialog that was tapped.
class SearchShareTarget : public virtual ViewTarget {
 public:
  virtual void onQQSpriteClicked(pf::Node& sender) = 0;
  virtual void onWXSpriteClicked(pf::Node& sender) = 0;
};

// The search dialog's panel for a player without card friends. With QQ or WeChat sharing on: the
// title "进入牌友的房间", "您还没有牌友呢!" and a button per share way (QQ above WeChat; one alone
// in the middle). With neither: only a long centred tip that points at the search.
class SearchNoCardFriendNode : public NodeBase {
 public:
  static constexpr float kWidth = 400;
  static constexpr float kHeight = 400;
  static constexpr const char* kTitle = "进入牌友的房间";
  static constexpr const char* kNoFriend = "您还没有牌友呢!";
  static constexpr const char* kSearchTip = "您还没有牌友呢，快使用搜索功能添加牌友，与牌友一起搓麻将吧！";
  static constexpr const char* kQQTitle = "邀请QQ好友";
  static constexpr const char* kWXTitle = "邀请微信好友";

  // {qq, wx}: the two share switches.
  static SearchNoCardFriendNodePtr create(const pf::Table& params);
  explicit SearchNoCardFriendNode(const pf::Table& params = pf::Table::object());

  // The panel's plate of that size.
  pf::NodePtr createBg(float width, float height);
  // The title at the top of the plate.
  pf::LabelPtr createTopLabel(pf::Node& plate, float width, float height);

  const pf::NodePtr& getPlate() const { return plate_; }
  const pf::LabelPtr& getTopLabel() const { return topLabel_; }
  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }
  const VKButtonPtr& getQQButton() const { return qqButton_; }
  const VKButtonPtr& getWXButton() const { return wxButton_; }

 protected:
  virtual void initLayout();
  bool qq_ = false;
  bool wx_ = false;

 private:
  VKButtonPtr addShareButton(const char* title, float y, bool qq);

  pf::NodePtr plate_;
  pf::LabelPtr topLabel_, tipLabel_;
  VKButtonPtr qqButton_, wxButton_;
};

}  // namespace mj
