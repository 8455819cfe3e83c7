#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/game/table/SeatDownRoomAnimteNode.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/controllers/ScreenContents.h"

namespace mj::tabletest {

// Gold and bean charges for any shortfall (goods 501 and 601); the shortfalls asked for are kept.
struct ChargeGoods : GoodsManager {
  std::vector<long long> goldShortfalls, beanShortfalls;
  bool none = false;
  std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long delta) override {
    goldShortfalls.push_back(delta);
    return none ? nullptr : charge(501, "一堆金币");
  }
  std::shared_ptr<const GoodsData> getGoodsWithDeltaBean(long long delta) override {
    beanShortfalls.push_back(delta);
    return none ? nullptr : charge(601, "一袋金豆");
  }
  static std::shared_ptr<GoodsData> charge(int id, const char* name) {
    auto goods = std::make_shared<GoodsData>(id, 0);
    goods->setName(name);
    goods->setPrice(6);
    return goods;
  }
};

// Package offers a test sets: a pending luck-turn offer; the triggers told to the server are kept.
struct OfferPackages : PackageManager {
  pf::Table zhuanYun;
  pf::Table beanPackages;
  std::vector<std::pair<int, int>> triggers;
  pf::Table getBeanPackageDataArr() override { return beanPackages; }
  pf::Table getZhuanYunPackageAlertInfo() const override { return zhuanYun; }
  void setZhuanYunPackageAlertInfo(const pf::Table& info) override { zhuanYun = info; }
  void requestCommonTrigger(int kind, int goodsId, std::optional<int> = std::nullopt) override { triggers.emplace_back(kind, goodsId); }
};

// A running client on an online or single-play table scene with the real controller, the table
// art and dialog rows, and charges and package offers the test controls. Online hall 201: room
// 2011 admits 1000..50000 gold, 2012 5000..120000, 2013 15000..300000, 2014 30000..600000.
class ModeTableFixture : public TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    AlertConfig().reload();
    goods_ = replace<ChargeGoods, GoodsManager>(kGoodsManagerPath);
    packages_ = replace<OfferPackages, PackageManager>(kPackageManagerPath);
  }

  // The online table of that room with that gold. On the table already, only the room and the
  // gold change (leaving a table forgets its room).
  void enterOnline(int roomId, long long gold, int hallId = 201) {
    services_->login = true;
    gMgr().getUserManager()->setGold(gold);
    ASSERT_TRUE(online().enterRoomWithId(hallId, roomId, false).has_value());  // entered, whatever the gold
    enterTable("GameOnlineScene");
  }
  // The single-play table of that room of hall 102 with those beans.
  void enterSingle(int roomId, long long beans) {
    gMgr().getUserManager()->setBean(beans);
    ASSERT_TRUE(single().enterRoomWithId(102, roomId, false).has_value());
    enterTable("GameSingleScene");
  }
  // Off the table, so that the next entry runs the table's entry again.
  void leaveTable() {
    enter("HomeScene");
    settle();
  }
  void enterTable(const std::string& name) {
    if (running<SceneBase>() && runningScene().getSceneName() == name) return;
    enter(name);
    settle();
  }
  static void setNetRelief(int left) {
    gMgr().getReliefManager()->setNetReliefData(
        ReliefData::create({{"relief", {3600}}, {"index", 1}, {"goldPer", 2000}, {"maxAwardTimes", 2}, {"didAwardTimes", 2 - left}}));
  }
  // Takes today's single-play reliefs, as the player would, until `left` of them remain.
  static void setSingleRelief(int left) {
    auto reliefs = gMgr().getReliefManager();
    for (int taken = 0; taken < ReliefManager::kSingleReliefsPerDay; ++taken) {
      const auto today = reliefs->getSingleReliefData();
      if (today->getMaxAwardTimes() - today->getDidAwardTimes() <= left) return;
      reliefs->doGetSingleRelief();
    }
  }

  static GameOnlineManager& online() { return *gMgr().getGameOnlineManager(); }
  static int roomNow() {
    const RoomData* room = screen().getGameManager()->getRoomData();
    return room ? room->getRoomId() : -1;
  }
  static std::vector<int> dialogs() { return testsupport::openDialogIds(screen()); }
  // True while the room-downgrade banner plays over the table.
  static bool showsDownRoomBanner() {
    const auto& children = root().getChildren();
    return std::any_of(children.begin(), children.end(), [](const pf::NodePtr& child) {
      return std::dynamic_pointer_cast<SeatDownRoomAnimteNode>(child) != nullptr;
    });
  }
  static std::vector<std::string> toasts() { return testsupport::toastTexts(screen()); }
  static void closeDialogs() {
    // A hidden dialog leaves the stack at once: walk a copy.
    const AlertRootLayer::AlertArr open = screen().getAlertRootLayer()->getAlertArr();
    for (const auto& alert : open) alert->hide(false);
    settle();
  }

  std::shared_ptr<ChargeGoods> goods_;
  std::shared_ptr<OfferPackages> packages_;
};

}  // namespace mj::tabletest
