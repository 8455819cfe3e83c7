/*
 * Gives the private dialog tests a store screen with a dialog root on it and a controller that
 * writes down what it is told. A test opens a dialog through alerts(), acts on it and compares
 * hall_->calls with the answers it expects, while isOpen tells whether the root still holds the
 * dialog. SetUp loads the dialog table before entering the store and hands the hall to the root
 * before the root joins the scene, so both are in place when a test opens its first dialog.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/private/CardFriendData.h"
#include "support/ScreenFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/PrivateGiftAlertLayer.h"
#include "ui/views/private/PrivateGoldAlertLayer.h"
#include "ui/views/private/PrivateGuideStartLayer.h"
#include "ui/views/private/PrivateOweGoldAlertLayer.h"
#include "ui/views/private/PrivateSearchAlertLayer.h"
#include "ui/views/private/SearchResultAlertLayer.h"

namespace mj::testprivate {

// The hall controller's side of the private dialogs, noting every call it gets; it answers the
// left button of a text dialog by closing it, as the dialog dispatcher does.
struct RecordingHall : AlertClickedLeftTarget,
                       GoldAlertSettleTarget,
                       OweGoldAlertSettleTarget,
                       PrivateGuideStartTarget,
                       PrivateGiftTarget,
                       SearchResultTarget,
                       PrivateSearchTarget,
                       SearchShareTarget {
  // Holds the names in order of arrival. Nothing here empties it, so a test that loops over cases
  // clears it itself.
  std::vector<std::string> calls;
  // Grows together with a "search" entry in calls, as confirmedFriend does with "confirm" and
  // enteredUids with "enter". Clearing calls alone ends that match.
  std::vector<std::optional<std::string>> searched;
  std::vector<bool> confirmedFriend;
  std::vector<std::int64_t> enteredUids;

  // The one answer that acts on the dialog; the others only note the call, so a test can see
  // whether a dialog closes itself.
  void alertDidClickedLeft(AlertLayerBase& alert, VKButton&) override {
    calls.push_back("left");
    alert.hide(true);
  }
  void goldAlertDidClickedSettle(AlertLayerBase&) override { calls.push_back("goldSettle"); }
  void oweGoldAlertLayerDidClickedSettle(AlertLayerBase&) override { calls.push_back("oweSettle"); }
  void guideStartOnClicked(AlertLayerBase&) override { calls.push_back("guideStart"); }
  void getFreeGift() override { calls.push_back("getFreeGift"); }
  void searchResultAlertConfirm(AlertLayerBase&, bool isFriend) override {
    calls.push_back("confirm");
    confirmedFriend.push_back(isFriend);
  }
  void searchOnClicked(AlertLayerBase&, const std::optional<std::string>& number) override {
    calls.push_back("search");
    searched.push_back(number);
  }
  void numberOnClicked(AlertLayerBase&) override { calls.push_back("tooLong"); }
  void listViewEnterOnClicked(AlertLayerBase&, SearchCell& row) override {
    calls.push_back("enter");
    enteredUids.push_back(row.getUid());
  }
  void onQQSpriteClicked(pf::Node&) override { calls.push_back("qq"); }
  void onWXSpriteClicked(pf::Node&) override { calls.push_back("wx"); }
};

// The store screen with a private dialog root at the dialog depth, whose controller is the
// recording hall; the dialog table of the source tree.
class PrivateDialogFixture : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    enterStore();
    hall_ = std::make_shared<RecordingHall>();
    alerts_ = LayerBase::create<PrivateAlertRootLayer>();
    alerts_->setController(hall_);
    runningScene().addChild(alerts_, 200);
  }
  PrivateAlertRootLayer& alerts() { return *alerts_; }
  // Compares the objects themselves, so another dialog opened from the same row doesn't count.
  bool isOpen(const AlertLayerBasePtr& alert) const {
    for (const auto& open : alerts_->getAlertArr())
      if (open == alert) return true;
    return false;
  }
  // A label without a text reads as an empty string, but the label itself must exist.
  static std::string message(const NormalAlertLayer& alert) { return alert.getMessageLabel()->getString().value_or(""); }
  static CardFriendDataPtr cardFriend(int uid, const std::string& nickname, bool online, int status) {
    return CardFriendData::create({{"uid", uid}, {"nickname", nickname}, {"online", online}, {"status", status}});
  }

  std::shared_ptr<RecordingHall> hall_;
  PrivateAlertRootLayerPtr alerts_;
};

}  // namespace mj::testprivate
