#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/NetworkFixture.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/BagController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include "support/SourceTree.h"

namespace mj::fixture {

// The bag screen of a running client, logged in as kOwn over the real socket to the loopback game
// server with its bag script, which holds what the case puts in the bag. The catalogue is the
// shipped item table plus the rows a case adds. Frames run on the virtual clock.
class BagScreenFixture : public LoginScreenFixture {
 public:
  static constexpr int kOwn = static_cast<int>(kNewUid);

 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    // The client's search paths: pictures named from the root and the folders the start-up adds.
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/image/", "res/image/icon/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    services->login = true;
    script = std::make_unique<testsupport::LoopbackBagScript>(*server);
    gMgr().initPublishListener();  // the push listeners start as at start-up
  }
  void TearDown() override {
    script.reset();
    LoginScreenFixture::TearDown();
  }

  // The shipped rows and the extra ones.
  static void useCatalogue(const pf::Table& extra = pf::Table::array()) {
    pf::Table rows = pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/ItemConfig.json"));
    for (const pf::Table& row : extra) rows.push_back(row);
    gMgr().getItemManager()->setItemConfig(rows);
  }
  // Logs in at the level and waits for the bag and the equipment.
  void logInAt(int level) {
    server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kOwn}, {"lv", level}, {"gold", 2000},
                                               {"nickname", "雀友"}, {"gameId", 0}, {"roomId", 0}});
    useCatalogue(extraRows);
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(framesUntil([] { return gMgr().getBagManager()->getDidInitBag() && gMgr().getBagManager()->getDidInitEquip(); }));
    frames(0.1);
  }
  // Asks for the bag again and waits for the answer (the socket is read once a second).
  void reloadBag() {
    testsupport::BusRecorder answered({"responseBagInfo"});
    gMgr().getBagManager()->requestBagInfo(kOwn);
    ASSERT_TRUE(framesUntil([&] { return !answered.events.empty(); }));
    frames(0.05);
  }
  void enterBag() {
    ASSERT_TRUE(app_->enterScene("BagScene", std::nullopt, "", 0));
    frames(0.2);
    ASSERT_NE(bagController(), nullptr);
  }
  static BagController* bagController() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<BagController*>(scene->getController().get()) : nullptr;
  }
  static BagRootLayer& root() { return *bagController()->getBagRootLayer(); }
  static BagItemListView& grid() { return *root().getItemListView(); }
  static AlertRootLayer& alerts() { return *bagController()->getAlertRootLayer(); }
  template <class Dialog>
  static std::shared_ptr<Dialog> open() {
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
    }
    return nullptr;
  }
  // The grid's rows in sight as the item ids of their cells, 0 for an empty cell.
  static std::vector<std::vector<int>> gridIds() {
    std::vector<std::vector<int>> rows;
    for (const auto& row : grid().getShownRows()) {
      std::vector<int> ids;
      for (const auto& cell : row->getCells()) ids.push_back(cell->getData() ? cell->getData()->getId() : 0);
      rows.push_back(ids);
    }
    return rows;
  }
  // The grid's cell that shows the item; none when it is not in sight.
  static BagItemCellPtr cellOf(int itemId) {
    for (const auto& row : grid().getShownRows()) {
      for (const auto& cell : row->getCells()) {
        if (cell->getData() && cell->getData()->getId() == itemId) return cell;
      }
    }
    return nullptr;
  }
  // Taps a node and lets the frames run.
  void tapOn(const pf::Node& node, double seconds = 0.1) {
    testsupport::tap(node);
    frames(seconds);
  }
  // The keys of the stand-ins for missing pictures drawn under the node, each once.
  static std::vector<std::string> missingArt(const pf::Node& node) {
    std::vector<std::string> missing = testsupport::drawnPlaceholders(node);
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    return missing;
  }
  std::vector<int> dialogIds() const { return testsupport::openDialogIds(*bagController()); }
  std::vector<std::string> toasts() const { return testsupport::toastTexts(*bagController()); }

  std::unique_ptr<testsupport::LoopbackBagScript> script;
  pf::Table extraRows = pf::Table::array();
};

}  // namespace mj::fixture
