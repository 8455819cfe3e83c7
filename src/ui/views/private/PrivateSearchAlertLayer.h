#pragma once
#include <memory>
#include <optional>
#include <string>

#include "table/games/gamePrivate/CardFriendManager.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/FrameNode.h"
#include "ui/views/private/PrivateNumPadNode.h"
#include "ui/views/private/SearchInviteListView.h"
#include "ui/views/private/SearchNoCardFriendNode.h"

namespace mj {

class PrivateSearchAlertLayer;
using PrivateSearchAlertLayerPtr = std::shared_ptr<PrivateSearchAlertLayer>;

// What the search dialog's target (the hall controller) may offer.
class PrivateSearchTarget : public virtual ViewTarget {
 public:
  // The typed room number as text, none when nothing is typed.
  virtual void searchOnClicked(AlertLayerBase& alert, const std::optional<std::string>& number) = 0;
  // A digit was pressed with the number at its longest.
  virtual void numberOnClicked(AlertLayerBase& alert) = 0;
  virtual void listViewEnterOnClicked(AlertLayerBase& alert, SearchCell& row) = 0;
};

// The room search, titled "查找房间": the keypad on the left and, on the right, the card friends
// with their enter buttons or, for a player without any, the invite panel (its share buttons reach
// the target's share answers with the dialog as sender). A touch outside closes it as it goes
// down, so do the close button and the back key. The target finds it by its number to reload it.
class PrivateSearchAlertLayer : public AlertLayerBase,
                                public FrameCloseTarget,
                                public PrivateNumPadTarget,
                                public SearchCellTarget,
                                public SearchShareTarget {
 public:
  static constexpr float kGap = 30;

  static PrivateSearchAlertLayerPtr create(bool haveFriend, std::optional<CardFriendManager::CardFriendList> list);
  static void registerView();
  // The QQ and WeChat share switches, as read at the first search of the run.
  static std::pair<bool, bool> shareSwitches();
  static void resetShareSwitches();

  PrivateSearchAlertLayer();

  const PrivateNumPadNodePtr& getNumPadNode() const { return numPad_; }
  const SearchNoCardFriendNodePtr& getNoCardFriendNode() const { return noFriend_; }
  const SearchInviteListViewPtr& getListView() const { return listView_; }
  const std::shared_ptr<FrameNode>& getFrameNode() const { return frameNode_; }

  // A non-empty list replaces what the dialog shows on its right; none or an empty one changes nothing.
  void reloadData(const std::optional<CardFriendManager::CardFriendList>& list);

  void searchOnClicked(const std::optional<std::string>& number) override;
  void numberOnClicked() override;
  void enterBtnClick(SearchCell& row) override;
  void onQQSpriteClicked(pf::Node& sender) override;
  void onWXSpriteClicked(pf::Node& sender) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 private:
  void initLayout(bool haveFriend, std::optional<CardFriendManager::CardFriendList> list);

  PrivateNumPadNodePtr numPad_;
  SearchNoCardFriendNodePtr noFriend_;
  SearchInviteListViewPtr listView_;
  std::shared_ptr<FrameNode> frameNode_;
};

}  // namespace mj
