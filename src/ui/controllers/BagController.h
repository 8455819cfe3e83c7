/*
 * Lets one screen controller receive its views' clicks directly: it inherits the target interfaces
 * of the item list, the equip node, the picker and the dialogs, so their clicks arrive here as
 * overrides. The protected methods are hooks that ControllerBase calls while it builds and enters
 * the screen, and the private handle methods take bus payloads. Construction has two steps, the
 * C++ constructor and then ctor, and no layer exists before the second.
 */
#pragma once
#include <memory>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/bag/BagRootLayer.h"
#include "ui/views/bag/BagViewTargets.h"

namespace mj {

// The bag screen's controller: it builds the bag screen, answers the screen's views and the bag's
// dialogs through its components, and after every answer of the bag manager refreshes the screen
// and shows the outcome (award, sale and exchange dialogs, the equip and sale sounds).
class BagController : public ControllerBase,
                      public BagItemListTarget,
                      public BagEquipNodeTarget,
                      public EquipPickerTarget,
                      public ItemDetailTarget,
                      public MergeFragmentTarget,
                      public SaleItemTarget,
                      public ExchangeHuafeiTarget,
                      public ExchangeRealTarget {
 public:
  static constexpr int kDefaultMergeCount = 30;

  // Passes on only the name that the base writes to its log lines. The screen can't be built here,
  // because the base hands out shared pointers to itself and those need an owner first.
  BagController() : ControllerBase("BagController") {}
  void ctor(const pf::Table& params) override;

  std::shared_ptr<BagRootLayer> getBagRootLayer() const;
  void backOnClicked() override;
  // The base registers listeners and enables the back key in this call, so the override has to
  // keep calling it.
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void bagItemListDidClickedCell(BagItemListView& list, BagItemCell& cell) override;
  void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) override;
  void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) override;
  void itemDetailDidClickedSale(AlertLayerBase& detail) override;
  void itemDetailDidClickedMerge(AlertLayerBase& detail) override;
  void itemDetailDidClickedInstall(AlertLayerBase& detail) override;
  void itemDetailDidClickedUninstall(AlertLayerBase& detail) override;
  void itemDetailDidClickedUse(AlertLayerBase& detail) override;
  void itemDetailDidClickedExchangeHuafei(AlertLayerBase& detail) override;
  void itemDetailDidClickedExchangeReal(AlertLayerBase& detail) override;
  void mergeFragmentLayerDidClickedMerge(AlertLayerBase& dialog) override;
  void mergeFragmentLayerDidClickedCancel(AlertLayerBase& dialog) override;
  void mergeFragmentLayerDidClickedClose(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSale(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedClose(AlertLayerBase& dialog) override;
  void exchangeHuafeiLayerClickedConfirm(AlertLayerBase& form, const std::string& phone) override;
  void exchangeRealLayerClickedConfirm(AlertLayerBase& form, const std::string& phone, const std::string& name,
                                       const std::string& address) override;

 protected:
  // ControllerBase::ctor runs this before any root layer is created, so a component added here
  // can't touch the screen yet.
  void initComponent(const pf::Table& params) override;
  void initSceneRootLayer(const pf::Table& params) override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  // Runs at the end of the enter transition; the base drops this controller's registrations when
  // the exit transition starts.
  void initEventListener() override;
  void handleBagInfo(const BusPayload& msg) override;
  void handleOnUserItems(const BusPayload& msg) override;

 private:
  void refresh();
  void handleInstallEquip(const BusPayload& msg);
  void handleUninstallEquip(const BusPayload& msg);
  void handleMergeFragment(const BusPayload& msg);
  void handleSaleItem(const BusPayload& msg, bool timed);
  void handleUseItem(const BusPayload& msg);
  void handleExchange(const BusPayload& msg, bool real);
  void endGridGuide();
};

}  // namespace mj
