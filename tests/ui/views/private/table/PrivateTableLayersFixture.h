/*
 * Puts a live private-table screen together for tests and logs what its controls ask of their
 * controller. SetUp prepares the resources, the user data and the dialog stack; a test then fills
 * the room with setRoom and calls openTable, which creates the root layer that overlay reads, so
 * overlay needs openTable first. A tap that reaches the controller ends in RecordingTable, which
 * appends one string for it, and takeCalls hands the strings over and empties the log. The root
 * layer and the dialog stack share that one controller, so their calls land in a single log in the
 * order they came.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Label.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/private/PrivatePlayerData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/table/PrivateTableRootTarget.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/game/chat/ChatAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateCardFriendCell.h"
#include "ui/views/private/table/PrivateOnlookerChatAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"
#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"
#include "ui/views/private/table/PrivateTableMoreMenu.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "support/SourceTree.h"

namespace mj::testprivatetable {

// The private table's controller as the overlay and the cards see it: it notes every handler
// called (by name, with the tag of a card button or the phase of a speech touch) and owns the
// screen's dialog stack.
struct RecordingTable : RootLayerHost, PrivateTableRootTarget, PrivatePlayerInfoTarget {
  std::vector<std::string> calls;
  // Null until the fixture's SetUp fills it, because the dialog stack is created after this
  // object.
  std::shared_ptr<AlertRootLayer> alerts;

  std::shared_ptr<AlertRootLayer> getAlertRootLayer() const override { return alerts; }
  // This screen has no guide, loading or toast layer, so code under test that asks for one gets
  // null.
  std::shared_ptr<GuideRootLayer> getGuideRootLayer() const override { return nullptr; }
  std::shared_ptr<LoadingRootLayer> getLoadingRootLayer() const override { return nullptr; }
  std::shared_ptr<ToastRootLayer> getToastRootLayer() const override { return nullptr; }

  void roomPlayerInfoOnClicked(pf::Node&) override { calls.push_back("roomPlayerInfoOnClicked"); }
  void roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView&) override {
    calls.push_back("roomPlayerInfoOnClickedClose");
  }
  // The uid becomes part of the entry so that a test can tell which row was tapped: player 201
  // gives "listViewHeadNodeOnClicked 201".
  void listViewHeadNodeOnClicked(PrivateCardFriendCell& cell) override {
    calls.push_back("listViewHeadNodeOnClicked " + std::to_string(cell.getUid()));
  }
  void onCurRecordOnClicked(pf::Node&) override { calls.push_back("onCurRecordOnClicked"); }
  void gameSettingOnClicked(PrivateTableMoreMenu&) override { calls.push_back("gameSettingOnClicked"); }
  // The switch is read from the menu during the call, so the word logged is the new state only if
  // the menu flips before it notifies. A first tap on a menu that starts on must log "off".
  void tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) override {
    calls.push_back(std::string("tableMoreMenuDidClickedAudio ") + (menu.getAudioOpen() ? "on" : "off"));
  }
  void onInviteDidClicked(PrivateTableRootLayer&) override { calls.push_back("onInviteDidClicked"); }
  void onTurnStartOnClicked(PrivateTableRootLayer&) override { calls.push_back("onTurnStartOnClicked"); }
  void onOffDeskOnClicked(PrivateTableRootLayer&) override { calls.push_back("onOffDeskOnClicked"); }
  void turnContinueOnClicked(VKButton&) override { calls.push_back("turnContinueOnClicked"); }
  void pauseLayerContinueOnClicked(PrivateTableRootLayer&) override { calls.push_back("pauseLayerContinueOnClicked"); }
  void pauseLayerFinishOnClicked(PrivateTableRootLayer&) override { calls.push_back("pauseLayerFinishOnClicked"); }
  void applyCardNodeOnClicked(PrivateTableRootLayer&) override { calls.push_back("applyCardNodeOnClicked"); }
  // One press and release gives two entries, one for each phase, with the phase text kept as it
  // arrives.
  void onSpeechOnClicked(pf::Node&, const std::string& phase) override { calls.push_back("onSpeechOnClicked " + phase); }
  void profileDidClickedAddHeart(pf::Node&) override { calls.push_back("profileDidClickedAddHeart"); }
  void heartCallback(PrivateTableRootLayer&) override { calls.push_back("heartCallback"); }
  void seatLayerDidShowedSettle(GameSeatLayerBase&) override { calls.push_back("seatLayerDidShowedSettle"); }
  void playerInfoCardFriendOnClicked(AlertLayerBase&, int tag) override {
    calls.push_back("playerInfoCardFriendOnClicked " + std::to_string(tag));
  }
  void playerInfoInviteOnClicked(AlertLayerBase&, int tag) override {
    calls.push_back("playerInfoInviteOnClicked " + std::to_string(tag));
  }
  void playerInfoClickedMirco(AlertLayerBase&) override { calls.push_back("playerInfoClickedMirco"); }
};

// A friend-room table on a running screen: the own player 100, the private manager of a room the
// test fills, the private dialog stack, and the private root layer whose controller records.
class PrivateTableLayersFixture : public testsupport::ScreenFixture {
 protected:
  // SetUp stores this as the logged-in user and player() compares against it to set `self`, so the
  // two agree on who the own player is.
  static constexpr int kOwnUid = 100;

  void SetUp() override {
    ScreenFixture::SetUp();
    // The table's art goes by paths from the source tree's top, as on the table screens.
    auto& files = pf::FileUtils::getInstance();
    files.addSearchPath(MJ_SOURCE_DIR + "/", true);
    // The second root lets art be named relative to the texture folder, without the res/texture/
    // prefix.
    files.addSearchPath(MJ_SOURCE_DIR + "/res/texture/", true);
    AlertConfig().reload();
    // The user data outlives a single test, so it is emptied before the own uid goes in, and
    // TearDown empties it again for the next test.
    VKData() = pf::Table::object();
    VKData()[kUid] = kOwnUid;
    enterStore();
    table_ = std::make_shared<RecordingTable>();
    alerts_ = LayerBase::create<PrivateAlertRootLayer>();
    alerts_->setController(table_);
    table_->alerts = alerts_;
    // Order 200 lies above the 100 that openTable gives the root layer, so dialogs cover the
    // table.
    runningScene().addChild(alerts_, 200);
  }
  void TearDown() override {
    // A test that never called openTable has no root layer, hence the check.
    if (root_) root_->removeFromParent();
    root_.reset();
    VKData() = pf::Table::object();
    ScreenFixture::TearDown();
  }

  // The same manager is handed to the root layer in openTable, so a test can change the room
  // through it while the table is open.
  static PrivateManager& rooms() { return *gMgr().getPrivateManager(); }
  // The room of host `hostId` in that status: the seated players by desk position, then onlookers.
  static void setRoom(int hostId, PrivateRoomStatus status, const std::map<int, PrivatePlayerDataPtr>& desk,
                      const std::vector<PrivatePlayerDataPtr>& watching = {}) {
    // The status goes in last, on a room whose host and players are already set. An omitted
    // `watching` still replaces the onlookers with an empty list.
    rooms().setHostId(hostId);
    rooms().setDeskPlayers(desk);
    rooms().setWatchPlayers(watching);
    rooms().setRoomStatus(status);
  }
  // A person's record; `self` follows the uid, the host flag the room's host.
  static PrivatePlayerDataPtr player(int uid, int position, pf::Table fields = pf::Table::object()) {
    // The uid, position, `self` and `visible` overwrite what the caller passed, while nickname,
    // online and gold are only defaults. Uid 201 without fields becomes "牌友201", online, with
    // 12000 gold and `self` false. Fields such as isHost and direction come from the caller alone.
    fields["uid"] = uid;
    fields["position"] = position;
    if (!fields.contains("nickname")) fields["nickname"] = "牌友" + std::to_string(uid);
    if (!fields.contains("online")) fields["online"] = true;
    if (!fields.contains("gold")) fields["gold"] = 12000;
    fields["self"] = uid == kOwnUid;
    fields["visible"] = true;
    return PrivatePlayerData::create(fields);
  }
  // The root layer on the screen, built as the controller builds it.
  PrivateTableRootLayer& openTable() {
    // The controller is set before the layout is built, and the layer joins the scene after that.
    // A second call replaces root_ without detaching the earlier layer, so a test that reopens the
    // table removes the old one first.
    root_ = LayerBase::create<PrivateTableRootLayer>(gMgr().getPrivateManager());
    root_->setController(table_);
    root_->initLayout();
    runningScene().addChild(root_, 100);
    settle();
    return *root_;
  }
  PrivateTableUiLayer& overlay() { return *root_->getPrivateUiLayer(); }
  std::vector<std::string> takeCalls() {
    // A moved-from vector has unspecified contents, so clear() is what guarantees an empty log for
    // the next tap.
    auto calls = std::move(table_->calls);
    table_->calls.clear();
    return calls;
  }
  PrivateAlertRootLayer& alerts() { return *alerts_; }
  const AlertRootLayer::AlertArr& dialogs() const { return alerts_->getAlertArr(); }
  // Gives null both for an empty stack and for a top dialog of another type. A matching dialog
  // further down is not looked for.
  template <class Dialog>
  std::shared_ptr<Dialog> topDialog() const {
    return dialogs().empty() ? nullptr : std::dynamic_pointer_cast<Dialog>(dialogs().back());
  }

  // The texts of the shown labels under a node, depth first.
  static std::vector<std::string> shownTexts(const pf::Node& node) {
    std::vector<std::string> texts;
    collect(node, texts);
    return texts;
  }
  // The whole label must match: "3 局/8 局" is not found in a label that reads "当前牌局：3 局/8 局".
  static bool shows(const pf::Node& node, const std::string& text) {
    const auto texts = shownTexts(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::shared_ptr<RecordingTable> table_;
  PrivateAlertRootLayerPtr alerts_;
  std::shared_ptr<PrivateTableRootLayer> root_;

 private:
  static void collect(const pf::Node& node, std::vector<std::string>& texts) {
    // A hidden node cuts off its whole subtree, so a visible label under a hidden parent is left
    // out. Ancestors of the starting node are not checked.
    if (!node.isVisible()) return;
    if (auto* label = dynamic_cast<const pf::Label*>(&node)) texts.push_back(label->getString());
    for (const auto& child : node.getChildren()) collect(*child, texts);
  }
};

}  // namespace mj::testprivatetable
