#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/package/PackageDialogAnswers.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Brings up every promotional gift package at once instead of waiting for its trigger: opens each
// kind's dialog with table rows or a made-up record, tells the server that a kind fired (so that it
// lands in the storage box), asks the server to clear a kind, and asks it to take the player's gold
// so that it offers the luck-change pack. The limited and carnival buttons walk their tables row by
// row; a row whose goods is missing stops the walk there.
// The lucky bag, the chest, the wheel and the luck-change offer opened from here answer to the
// window, which plays made-up results without a request and buys nothing.
class TestNewPackageLayer : public TestLayerBase, public PackageDialogAnswers {
 public:
  static constexpr const char* kMissingGoods = "该商品不存在";
  static constexpr const char* kSeeStorage = "在收纳中查看";
  static constexpr float kToastTime = 1;

  static std::shared_ptr<TestNewPackageLayer> create();

  // Developer messages to the game server.
  SendResult requestTest(const std::string& name, const pf::Table& data);
  void responseTest(RequestBase& request);
  SendResult requestPackageTestZhuanYun(long long deltaGold);
  void handleOnPackageZhuanYunAchieve(const pf::Table& payload);

  // The buttons' actions, by their labels; each returns the dialog it opened, if any.
  AlertLayerBasePtr press(const std::string& label);
  int getXianLiangIndex() const { return xianLiangIndex_; }
  int getKuangHuanIndex() const { return kuangHuanIndex_; }
  const pf::Table& getRollerCellInfos() const { return rollerCellInfos_; }

  // The made-up return-pack and treasure-bowl records.
  static pf::Table madeUpFiveDayRecord();

  void fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton* button) override;
  void fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) override;
  void fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button) override;
  void hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton* button) override;
  void hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) override;
  void hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button) override;
  void zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button) override;
  void xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton* button) override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  void buildContent() override;

 private:
  AlertLayerBasePtr openReturnPack();
  AlertLayerBasePtr openTreasureBowl();
  AlertLayerBasePtr openTableRow(bool limited);
  AlertLayerBasePtr openZhuanYun();
  AlertLayerBasePtr openBagOrChest(bool chest);
  AlertLayerBasePtr openLuckyWheel();
  void triggerDownRoom();
  AlertLayerBasePtr triggerFiveDays();
  void triggerBroke();
  AlertLayerBasePtr adopt(const AlertLayerBasePtr& dialog);
  // A made-up draw of 1 to 999 万 gold, shown by the bag at once and by the chest as it opens.
  static void playDraw(AlertLayerBase& dialog, bool again);
  void askSecondConfirm(AlertLayerBase& dialog);

  int xianLiangIndex_ = 1;
  int kuangHuanIndex_ = 1;
  pf::Table rollerCellInfos_ = pf::Table::array();
};

}  // namespace mj
