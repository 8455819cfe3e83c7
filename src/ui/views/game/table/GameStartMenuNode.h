#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"

namespace mj {

class GameStartMenuNode;

// What the start menu tells its target (the table overlay).
struct GameStartMenuNodeCallback : public virtual ViewTarget {
  virtual void startMenuNodeDidClickedBegin(GameStartMenuNode& node) { (void)node; }
  // Change table and change opponent both report here.
  virtual void startMenuNodeDidClickedChange(GameStartMenuNode& node) { (void)node; }
  virtual void startMenuNodeDidClickedUpRoom(GameStartMenuNode& node, VKButton& button) {
    (void)node;
    (void)button;
  }
};

// The row of big buttons at the table's bottom centre between rounds: start, change table, the
// up-room challenge and change opponent. It only lays them out and reports taps; which
// arrangement shows is the overlay's choice.
class GameStartMenuNode : public NodeBase {
 public:
  static constexpr const char* kBeginTitle = "开   始";
  static constexpr const char* kChangeTitle = "换   桌";
  static constexpr const char* kChange2Title = "换对手";
  static constexpr const char* kUpRoomTitle = "升场挑战";
  static constexpr float kChangeOpponentDelay = 2;
  static constexpr int kButtonZ = 2;

  template <class Self = GameStartMenuNode>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table::object()) {
    auto node = NodeBase::create<Self>();
    node->initLayout(params);
    return node;
  }

  virtual void initLayout(const pf::Table& params);
  // Change table and start, with the up-room challenge when a room is given.
  virtual void showAllItem(const std::optional<pf::Table>& room);
  // Start, with the up-room challenge when a room is given.
  virtual void showOnlyStartItem(const std::optional<pf::Table>& room);
  // Change opponent alone, shown 2 s after the call.
  virtual void showOnlyChangeItem();
  virtual void hideItem();
  virtual void beginOnClicked();
  virtual void changeOnClicked();
  virtual void upRoomOnClicked(VKButton& button);

  const VKButtonPtr& getBeginBtn() const { return beginBtn_; }
  void setBeginBtn(VKButtonPtr button) { beginBtn_ = std::move(button); }
  const VKButtonPtr& getChangeBtn() const { return changeBtn_; }
  void setChangeBtn(VKButtonPtr button) { changeBtn_ = std::move(button); }
  const VKButtonPtr& getChangeBtn2() const { return changeBtn2_; }
  void setChangeBtn2(VKButtonPtr button) { changeBtn2_ = std::move(button); }
  const VKButtonPtr& getUpRoomBtn() const { return upRoomBtn_; }
  void setUpRoomBtn(VKButtonPtr button) { upRoomBtn_ = std::move(button); }
  // The room the up-room button offers; none while it offers nothing.
  const std::optional<pf::Table>& getUpRoomData() const { return upRoomData_; }
  void clearUpRoomData() { upRoomData_.reset(); }

 private:
  VKButtonPtr newButton(int typeId, const char* title);
  // Shows the up-room button at x with the room, or hides it and forgets the room without one.
  void placeUpRoom(const std::optional<pf::Table>& room, float x);
  static void place(const VKButtonPtr& button, bool shown, float x);

  VKButtonPtr beginBtn_, changeBtn_, changeBtn2_, upRoomBtn_;
  std::optional<pf::Table> upRoomData_;
};

}  // namespace mj
