#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "table/games/gamePrivate/CardFriendManager.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendOperationCell.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/TableView.h"

namespace mj {

class CardFriendOperationListView;
using CardFriendOperationListViewPtr = std::shared_ptr<CardFriendOperationListView>;

// What the operation list tells its target (the hall controller).
class CardFriendOperationListTarget : public virtual ViewTarget {
 public:
  // The arrow, or a touch outside the list.
  virtual void onOperationListButtonClicked(CardFriendOperationListView& list) = 0;
  virtual void listViewEnterOnClicked(CardFriendOperationListView& list, CardFriendOperationCell& cell) = 0;
  virtual void listViewInviteOnClicked(CardFriendOperationListView& list, CardFriendOperationCell& cell) = 0;
  // A touch on a row; `buttonPressed` when it was on one of the row's buttons.
  virtual void listViewHeadOnClicked(CardFriendOperationCell& cell, bool buttonPressed) = 0;
};

// The card-friend operation list: a scrolling table of rows, one per friend, in a frame that
// holds its touches, with the arrow at the middle of its right edge and, behind it, a transparent
// layer over the whole screen whose touch does what the arrow does. It is not a dialog: the back
// key passes it by.
class CardFriendOperationListView : public NodeBase,
                                    public CardFriendOperationCellTarget,
                                    public BlockLayerClickTarget {
 public:
  using CardFriendList = CardFriendManager::CardFriendList;
  using HiddenListener = std::function<void(CardFriendOperationListView& list)>;

  static constexpr float kPadding = 14;
  // Five whole rows: a window of whole rows makes, at the top, every row a scrolled window needs.
  static constexpr pf::Size kDefaultSize{540, 5 * CardFriendOperationCell::kSize.height + 2 * kPadding};
  static constexpr float kHideTime = 0.1f;
  static constexpr float kRemoveDelay = 0.01f;

  static CardFriendOperationListViewPtr create(std::optional<pf::Size> size = std::nullopt);
  explicit CardFriendOperationListView(std::optional<pf::Size> size = std::nullopt);

  const std::optional<CardFriendList>& getDataSource() const { return dataSource_; }
  void setDataSource(std::optional<CardFriendList> list) { dataSource_ = std::move(list); }
  // Refills the rows; every row's selection frame goes.
  void reloadListView();
  // Removes the list 0.1 s later (animated) or 0.01 s later, and tells the hidden listener at once.
  void hide(bool animated);
  // Who keeps the list (the hall) forgets it here.
  void setHiddenListener(HiddenListener listener) { hiddenListener_ = std::move(listener); }

  const pf::TableViewPtr& getTableView() const { return tableView_; }
  void setTableView(const pf::TableViewPtr& table) { tableView_ = table; }
  const VKButtonPtr& getListButton() const { return listButton_; }
  void setListButton(const VKButtonPtr& button) { listButton_ = button; }
  const BlockLayerPtr& getBlockLayer() const { return blockLayer_; }
  void setBlockLayer(const BlockLayerPtr& layer) { blockLayer_ = layer; }
  const pf::Scale9SpritePtr& getFrame() const { return frame_; }
  // Rows made so far: the table reuses them as it scrolls.
  std::size_t getCellsMade() const { return cellsMade_; }
  const CardFriendOperationCell* getSelectedCell() const { return selectedCell_.lock().get(); }

  void enterOnClicked(CardFriendOperationCell& cell) override;
  void inviteOnClicked(CardFriendOperationCell& cell) override;
  void blockLayerDidClicked(BlockLayer& layer) override;

  void onEnter() override;

 private:
  void initLayout();
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);
  void rowTouched(pf::TableViewCell& cell);
  void listButtonOnClicked();

  pf::Size size_;
  std::optional<CardFriendList> dataSource_;
  pf::Scale9SpritePtr frame_;
  pf::TableViewPtr tableView_;
  VKButtonPtr listButton_;
  BlockLayerPtr blockLayer_;
  std::weak_ptr<CardFriendOperationCell> selectedCell_;
  bool buttonPressed_ = false;
  bool hiding_ = false;
  std::size_t cellsMade_ = 0;
  HiddenListener hiddenListener_;
};

}  // namespace mj
