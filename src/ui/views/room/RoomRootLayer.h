#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/hall/HallData.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/package/BeanPackageNode.h"
#include "ui/views/public/ProfileNode.h"
#include "ui/views/room/RoomHallMenuNode.h"
#include "ui/views/room/RoomMenuNode.h"
#include "ui/views/room/RoomSmallPickerLayer.h"

namespace mj {

// The room scene's content: background, top bar, the hall cards, the profile bar (beans in single
// play, gold and diamonds online), in single play the bean-pack entry while packs are on sale and,
// for a chosen hall, the room picker on the dialog stack. A fresh entry remembers its halls, open hall and mode beyond the
// screen; an entry through the scene history (isPopScene) uses the remembered ones, so going back
// restores the screen as it was.
class RoomRootLayer : public SceneRootLayer, public RoomHallMenuTarget, public BeanPackageNodeTarget {
 public:
  static constexpr int kBackgroundZ = 1;
  static constexpr int kMenuZ = 2;
  static constexpr int kHallMenuZ = 3;
  static constexpr int kProfileZ = 3;
  static constexpr int kBeanPackageZ = 8;
  static constexpr float kProfileLeft = 90;
  // The bean-pack entry's place from the top-right corner, and its scale.
  static constexpr float kBeanPackageFromRight = 320;
  static constexpr float kBeanPackageFromTop = 30;
  static constexpr float kBeanPackageScale = 0.8f;
  static constexpr float kPickerDelay = 0.2f;

  // {hallIdList, hallId, isSingle, isPopScene}.
  explicit RoomRootLayer(const pf::Table& params = pf::Table::object());

  bool getIsSingle() const { return isSingle_; }
  const std::vector<int>& getHallIdList() const { return hallIdList_; }
  std::optional<int> getHallId() const { return hallId_; }
  RoomHallMenuNodePtr getHallMenu() const { return hallMenu_; }
  RoomMenuNode* getRoomMenu() const { return dynamic_cast<RoomMenuNode*>(getMenuNode().get()); }
  const ProfileNodePtr& getProfileBar() const { return profileBar_; }
  // None online and while no bean pack is on sale.
  const BeanPackageNodePtr& getBeanPackageNode() const { return beanPackage_; }
  // The picker opened last, while it is on the dialog stack.
  RoomSmallPickerLayerPtr getPicker() const;

  // Called by the controller with itself: the menu's target, and the one that opens the picker.
  void setRoomController(const ViewTargetPtr& controller);

  // Nothing for a none hall; a toast for a hall without rooms.
  void showSmallPickerLayer(const HallData* hall);
  void hallMenuDidSelectedHall(RoomHallMenuNode& menu, RoomHallCell& cell) override;
  void beanPackageNodeDidClicked(BeanPackageNode& node) override;

  void onEnter() override;

  // The remembered parameters of the last fresh entry (they outlive the screen).
  static std::vector<int> tmpHallIdList;
  static std::optional<int> tmpHallId;
  static bool tmpIsSingle;
  static void resetRemembered();

 private:
  std::vector<int> hallIdList_;
  std::optional<int> hallId_;
  bool isSingle_ = false;
  bool pickerScheduled_ = false;
  void addProfileBar();
  void addBeanPackageNode();

  RoomHallMenuNodePtr hallMenu_;
  ProfileNodePtr profileBar_;
  BeanPackageNodePtr beanPackage_;
  std::weak_ptr<RoomSmallPickerLayer> picker_;
};

}  // namespace mj
