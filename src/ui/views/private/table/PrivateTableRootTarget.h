#pragma once
#include <string>

#include "ui/uikit/ViewTarget.h"

namespace pf {
class Node;
}

namespace mj {

class GameSeatLayerBase;
class PrivateCardFriendCell;
class PrivateRoomPlayerInfoListView;
class PrivateTableMoreMenu;
class PrivateTableRootLayer;
class VKButton;

// What the private table's root layer hands to its target, the private table's controller: every
// user action of the private overlay. Each does nothing by default, so a target that lacks a
// handler drops the action.
struct PrivateTableRootTarget : public virtual ViewTarget {
  // The room info button or the onlookers bar's arrow: the room player list opens.
  virtual void roomPlayerInfoOnClicked(pf::Node& sender) { (void)sender; }
  virtual void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) { (void)list; }
  // A row of the room player list.
  virtual void listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) { (void)cell; }
  // The standings button.
  virtual void onCurRecordOnClicked(pf::Node& sender) { (void)sender; }
  // The more menu's room settings and voice items; the menu carries the new voice switch.
  virtual void gameSettingOnClicked(PrivateTableMoreMenu& menu) { (void)menu; }
  virtual void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) { (void)menu; }
  // The centre buttons.
  virtual void onInviteDidClicked(PrivateTableRootLayer& root) { (void)root; }
  virtual void onTurnStartOnClicked(PrivateTableRootLayer& root) { (void)root; }
  virtual void onOffDeskOnClicked(PrivateTableRootLayer& root) { (void)root; }
  // The button is hidden by the target once the ready request is sent.
  virtual void turnContinueOnClicked(VKButton& button) { (void)button; }
  // The pause panel's continue and end (host only).
  virtual void pauseLayerContinueOnClicked(PrivateTableRootLayer& root) { (void)root; }
  virtual void pauseLayerFinishOnClicked(PrivateTableRootLayer& root) { (void)root; }
  // An onlooker's view-hand request.
  virtual void applyCardNodeOnClicked(PrivateTableRootLayer& root) { (void)root; }
  // The push-to-talk button; phase "onTouchBegan", "onTouchEnded" or "onTouchCanceled".
  virtual void onSpeechOnClicked(pf::Node& button, const std::string& phase) {
    (void)button;
    (void)phase;
  }
  // The heart button's add, and its refill countdown at zero.
  virtual void profileDidClickedAddHeart(pf::Node& sender) { (void)sender; }
  virtual void heartCallback(PrivateTableRootLayer& root) { (void)root; }
  // The settlement screen was left (continue or back).
  virtual void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer) { (void)seatLayer; }
};

}  // namespace mj
