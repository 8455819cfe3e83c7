#pragma once
#include <map>
#include <memory>

#include "services/configs/IdConfig.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class MjModeListNode;

// The chooser's per-hall callbacks; each is called only when the target has it.
struct MjModeListTarget : public virtual ViewTarget {
  virtual void xlchDidClickedCell(MjModeListNode& list) { (void)list; }
  virtual void erRenDidClickedCell(MjModeListNode& list) { (void)list; }
  virtual void siRenDidClickedCell(MjModeListNode& list) { (void)list; }
  virtual void fkxzDidClickedCell(MjModeListNode& list) { (void)list; }
  virtual void gyzjDidClickedCell(MjModeListNode& list) { (void)list; }
  virtual void xzddDidClickedCell(MjModeListNode& list) { (void)list; }
};

// The chooser's list of online halls: one button per shown hall with its online count, two per row
// from the top. The counts are those known when the list is built.
class MjModeListNode : public NodeBase {
 public:
  static constexpr float kPressScale = 1.06f;
  static constexpr float kLeft = 345;
  static constexpr float kColumnStep = 392;
  static constexpr float kTop = 150;
  static constexpr float kRowStep = 150;

  MjModeListNode();

  // The button of a hall, none when the hall is not shown.
  VKButtonPtr getHallButton(int hallId) const;
  VKButtonPtr getXLCHHallButton() const { return getHallButton(kXueLiuChengHeHall); }
  VKButtonPtr getErRenHallButton() const { return getHallButton(k2ClassicHall); }
  VKButtonPtr getSiRenHallButton() const { return getHallButton(k4ClassicHall); }
  VKButtonPtr getFKXZHallButton() const { return getHallButton(kFengKuangXueZhanHall); }
  VKButtonPtr getGYZJHallButton() const { return getHallButton(kGuiYangZhuoJiHall); }
  VKButtonPtr getXZDDHallButton() const { return getHallButton(kSiChuanXueZhanHall); }

 private:
  void pressed(int hallId);

  std::map<int, VKButtonPtr> buttons_;
};
using MjModeListNodePtr = std::shared_ptr<MjModeListNode>;

}  // namespace mj
