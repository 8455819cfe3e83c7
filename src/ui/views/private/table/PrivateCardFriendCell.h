#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/models/private/PrivatePlayerData.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class PrivateCardFriendCell;
using PrivateCardFriendCellPtr = std::shared_ptr<PrivateCardFriendCell>;

// One row of the room player list: the player's head (grey while offline), VIP badge, cut
// nickname, gold and role ("[房主]", "[在桌]" or "[围观]" in its colour) on the own row's or the
// others' background, and a highlight frame for the selected row.
class PrivateCardFriendCell : public TableViewCellBase {
 public:
  static constexpr pf::Size kSize{330, 84};
  static constexpr float kNameWidth = 76;
  static constexpr float kNameFontSize = 18;
  static constexpr const char* kHostText = "[房主]";
  static constexpr const char* kSeatedText = "[在桌]";
  static constexpr const char* kWatchText = "[围观]";

  PrivateCardFriendCell();

  // No record changes nothing.
  void resetData(const PrivatePlayerDataPtr& player);
  const PrivatePlayerDataPtr& getData() const { return data_; }
  std::int64_t getUid() const { return data_ ? data_->getUid() : 0; }
  void setSelectBgVisible(bool visible);
  bool getSelectBgVisible() const;

  // The role's text and colour for a record.
  static std::string roleText(const PrivatePlayerData& player);
  static pf::Color3B roleColor(const PrivatePlayerData& player);

  const CardFriendHeadNodePtr& getHeadNode() const { return head_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getGoldLabel() const { return goldLabel_; }
  const pf::LabelPtr& getRoleLabel() const { return roleLabel_; }
  const pf::NodePtr& getVipNode() const { return vipNode_; }

 private:
  void initLayout();
  void showBackground(bool self);

  PrivatePlayerDataPtr data_;
  pf::NodePtr selfBg_, otherBg_, selectBg_, vipNode_;
  CardFriendHeadNodePtr head_;
  pf::LabelPtr nameLabel_, goldLabel_, roleLabel_;
};

}  // namespace mj
