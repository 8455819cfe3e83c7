#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

class HomeController;
class HomePackageBoardLayer;
class HomePackageBoardNode;
class HomePackageIconNode;
class HomePackageNode;
class VKButton;

// The home screen's gift-package offers and its storage box. While the player idles on the home
// (or has one of a few dialogs on top) the offers count down; a fired offer opens its dialog: the
// carnival and limited ones on the server's trigger answer ({code, data: {endTimestamp}}), the chest
// and lucky bag on the client's own event ({alertInfo, goodsData}). The storage box of triggered
// offers is shown by the package button and its board, whose taps reach the home controller and
// end here. Attached to the home screen only.
class HomePackageComponent : public ControllerComponent {
 public:
  explicit HomePackageComponent(HomeController& home) : ControllerComponent("HomePackageComponent"), home_(home) {}

  void initEventListener() override;
  void handleKuangHuanPackageTrigger(const BusPayload& event);
  void handleXianLiangPackageTrigger(const BusPayload& event);
  void handleHongFuBaoXiangPackageTrigger(const BusPayload& event);
  void handleFuDaiPackageTrigger(const BusPayload& event);
  // The offers count down only while nothing but the friend, inbox, task, title or VIP dialog is on
  // top, and never under the tutorial's guide layer.
  void handleUiDidPushAlert(const BusPayload& event);
  void handleUiCloseAllAlert(const BusPayload& event);
  void handleGetPackageConditions(const BusPayload& event);
  void handleCommonGetInfo(const BusPayload& event);

  // The storage box: the package button, its board and the button's countdown.
  void homeMenuPackageOnClicked(pf::Node& menu, VKButton& button);
  void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon);
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board);
  void homePackageCountDownFinish(HomePackageNode& button);
  void reloadPackageBtn();
  void stopPackageTimers();

 private:
  bool isGuideShown() const;
  void startPackageTimers();
  // The storage-box record the views take: {info, totalRedPoint, redPointData}.
  static pf::Table storageRecord();
  // A carnival or limited offer whose trigger answer came: the row remembered and its goods.
  void openTriggeredOffer(const BusPayload& event, const pf::Table& row, bool limited);
  void openClientOffer(const BusPayload& event, bool chest);

  HomeController& home_;
};

}  // namespace mj
