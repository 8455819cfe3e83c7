#pragma once
#include <memory>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/store/StoreManager.h"
#include "support/DrawnScreen.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/StoreController.h"
#include "ui/views/pay/PayOfferFixture.h"
#include "ui/views/store/StoreRootLayer.h"
#include "ui/views/store/StoreViews.h"

namespace testsupport {

// The pay dialogs' device with the store's confirmation switch set by the test.
struct StorePays : OfferPays {
  bool storeConfirm = true;
  bool isNeedStoreConfirm() override { return storeConfirm; }
};

// The store screen of a running client with the pay and store dialogs registered and the shipped
// store tables; each test opens the store with its own parameters.
class StoreScreenFixture : public PayOfferFixture {
 protected:
  void SetUp() override {
    PayOfferFixture::SetUp();
    mj::StoreRootLayer::resetRememberedTab();
    stores_ = replace<StorePays, mj::PayManager>(mj::kPayManagerPath);
    offers_ = stores_;
    pays_ = stores_;
  }
  void TearDown() override {
    mj::StoreRootLayer::resetRememberedTab();
    PayOfferFixture::TearDown();
  }

  void openStore(const pf::Table& params = pf::Table()) {
    enter("StoreScene", params);
    settle();
    run(0.5f);  // the tab cells come over the frames
  }
  mj::StoreController& store() { return dynamic_cast<mj::StoreController&>(controller()); }
  mj::StoreRootLayer& root() { return *store().getStoreRootLayer(); }
  static std::vector<int> goodsIds(const mj::GoodsListView& list) {
    std::vector<int> ids;
    for (const auto& goods : list.getDataSource()) ids.push_back(goods->getId());
    return ids;
  }
  mj::AlertLayerBasePtr topDialog() {
    const auto& open = alerts().getAlertArr();
    return open.empty() ? nullptr : open.back();
  }

  std::shared_ptr<StorePays> stores_;
};

}  // namespace testsupport
