/*
 * Lays the gift-pack guide over the home screen: a dark layer, a working copy of the gift-pack
 * entry and an animated hand. The constructor builds the parts with the copy still hidden.
 * Entering starts the hand, subscribes to the storage events and loads the box from the package
 * manager; each event loads it again. Every load ends in reloadPackageBtn, which either fills the
 * copy or asks the target to remove the guide. Leaving drops the subscriptions.
 */
#include "ui/views/guide/PackageGuideLayer.h"

#include "services/ManagerRegistry.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/MsgManager.h"
#include "ui/views/guide/GuideLayer.h"
#include "ui/views/home/HomeMenuNode.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

// The storage events after which the copy shows the box anew.
constexpr const char* kStorageEvents[] = {"e_update_Storage_Info", "e_response_Common_Get_Info",
                                          "e_response_JuBaoPen_Get_Award_Info", "e_response_HuiGui_Get_Award_Info"};
const pf::Vec2 kHandOffset(90, -40);

// Pack ids arrive as numbers or as text, so both are turned into an int before they are compared:
// 12 and "12" match. Another type, or text that does not start with a number, gives 0.
int idOf(const pf::Table& value) {
  if (value.is_number()) return value.get<int>();
  if (value.is_string()) return std::atoi(value.get<std::string>().c_str());
  return 0;
}

}  // namespace

PackageGuideLayer::PackageGuideLayer(PackageGuideParams params) : params_(std::move(params)) {
  pid_ = idOf(params_.packageConfig.value("id", pf::Table()));
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  addChild(pf::LayerColor::create(pf::Color4B(0, 0, 0, GuideLayer::kShade), screen.width, screen.height));
  packageNode_ = std::make_shared<HomePackageNode>();
  packageNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  packageNode_->setPosition(HomeMenuNode::packageEntryPosition(screen));  // over the real entry
  packageNode_->setVisible(false);
  packageNode_->setClickedListener([this](VKButton& button, bool) {
    auto keep = shared_from_this();  // the target removes this layer
    if (params_.callback) params_.callback(*this, button);
    if (auto target = target_.as<PackageGuideTarget>()) target->removeGuideLayer();
  });
  addChild(packageNode_, 1);
  hand_ = CompatDisplay::newSprite(kHandFrames[0], packageNode_->getPosition() + kHandOffset);
  addChild(hand_, 2);
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // There is no hole here: each touch that gets this far is accepted and so swallowed.
  touchListener_->onTouchBegan = [](const pf::Touch&) { return true; };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void PackageGuideLayer::reloadPackageBtn(const pf::Table& storage, int totalRedPoint) {
  // Anything but an array is treated like an empty box. The copy is hidden first, so it shows no
  // outdated entries even when there is no target to remove the layer.
  if (!storage.is_array() || storage.empty()) {
    packageNode_->setVisible(false);
    if (auto target = target_.as<PackageGuideTarget>()) target->removeGuideLayer();
    return;
  }
  pf::Table entries = pf::Table::array();
  for (const pf::Table& entry : storage) {
    if (!entry.is_object()) continue;
    const pf::Table pid = entry.value("pid", pf::Table());
    // The guided pack alone keeps its end time. With pid_ 7, entries 7 and 9 ending at 500 and 800
    // are passed on with 500 and 0.
    const bool guided = idOf(pid) == pid_;
    const pf::Table icon = entry.value("iconUrl", pf::Table());
    // Each entry is rebuilt with just these three fields, so nothing else from the storage reaches
    // the copy. An icon that is not a string is replaced by an empty one.
    entries.push_back({{"pid", pid},
                       {"iconUrl", icon.is_string() ? icon : pf::Table("")},
                       {"endTimestamp", guided ? entry.value("endTimestamp", pf::Table(0)) : pf::Table(0)}});
  }
  packageNode_->setVisible(true);
  packageNode_->showUI(true, pf::Table{{"info", entries}, {"totalRedPoint", totalRedPoint}});
  packageNode_->resetData(packageNode_->getData());
}

void PackageGuideLayer::reloadFromManager() {
  auto packages = gMgr().getPackageManager();
  reloadPackageBtn(packages->getStorageInfo(), packages->getTotalRedPoint());
}

void PackageGuideLayer::startHand() {
  hand_->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::DelayTime::create(kHandInterval), pf::CallFunc::create([this] {
         // Switches between 0 and 1, the two indexes of kHandFrames, once per kHandInterval.
         handFrame_ = 1 - handFrame_;
         if (auto* sprite = dynamic_cast<pf::Sprite*>(hand_.get())) sprite->setTexture(kHandFrames[handFrame_]);
       })})));
}

void PackageGuideLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  if (!isRunning()) return;  // the bubble found the offer over and took the guide away already
  startHand();
  // Subscribed before the load below, because that load can remove the layer, and handlers added
  // after its exit would not be dropped by onExitTransitionStart.
  for (const char* name : kStorageEvents) {
    regMsg(this, [this](const std::string&, const BusPayload&) { reloadFromManager(); }, name);
  }
  auto keep = shared_from_this();  // an empty box takes the guide away at once
  reloadFromManager();
}

void PackageGuideLayer::onExitTransitionStart() {
  // The handlers hold a bare this, so they must not outlast the layer.
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
