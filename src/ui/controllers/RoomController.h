#pragma once
#include <memory>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/room/RoomRootLayer.h"

namespace mj {

// The room-list screen: single play in beans (the usual entry) or a given list of online halls.
// It is the target of the room picker and enters rooms and quick starts through the base. The
// single-play list ignores connection failures; the network-error dialog stays off unless the
// player was refused at login as forced out.
class RoomController : public ControllerBase,
                       public RoomPickerSelectTarget,
                       public RoomPickerStartTarget,
                       public RoomPickerQuestionTarget {
 public:
  static constexpr float kSearchFailedToastDelay = 1;
  static constexpr const char* kSearchFailedToast = "搜索玩家超时，请重试！";
  static constexpr const char* kRoomPlist = "texture/room.plist";
  static constexpr const char* kHomePlist = "res/texture/home.plist";
  static constexpr const char* kSingleRewardFlag = "singlereward";

  RoomController() : ControllerBase("RoomController") {}
  void ctor(const pf::Table& params) override;
  void onEnterTransitionFinish() override;
  void backOnClicked() override;

  std::shared_ptr<RoomRootLayer> getRoomRootLayer() const;
  bool getIsSingle() const;

  void roomPickerDidSelectedRoom(RoomSmallPickerLayer& picker, const RoomData* room) override;
  void roomPickerDidClickedStart(RoomSmallPickerLayer& picker) override;
  void questionOnClicked(RoomSmallPickerLayer& picker) override;
  // The profile bar's settings button opens the settings, as on the home screen.
  void profileDidClickedSetting(NodeBase& profileNode) override;
  // The single-play gift's left button takes the beans, once.

  // The single-play list ignores every connection failure.
  void socketClosed(const BusPayload& payload) override;
  void socketConnectFailed(const BusPayload& payload) override;
  void httpRequestFailed(const BusPayload& payload) override;
  void reconnectTimeout() override;
  void networkStatusChanged(int status) override;

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;

 private:
  void showSingleNewPlayerGift();
};

}  // namespace mj
