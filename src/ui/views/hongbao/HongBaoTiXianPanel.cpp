/*
 * Runs a ticker over the gains that HongBaoManager hands out. update waits for the drawn interval,
 * then step takes the next pending gain, adds it to the manager's shown records and reloads the
 * list from them. When none is left, step sends a request and pauses the ticker through
 * requesting_, and the record event clears that pause. The shown records live in the manager, so a
 * newly built panel starts with the gains already shown.
 */
#include "ui/views/hongbao/HongBaoTiXianPanel.h"

#include <random>

#include "platform/render/LayerColor.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"

namespace mj {
namespace {

constexpr float kBandWidth = 670;
constexpr float kBandHeight = 242;
constexpr float kBandY = 64;
constexpr float kButtonsFromCentre = 110;

int randomInterval() {
  // One engine serves all calls and is seeded once; both 1 and 5 can be drawn.
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, 5)(engine);
}

// The records and the guide come up at once, without the dialogs' scale-in.
void openDialog(const char* name) {
  if (AlertRootLayer* alerts = HongBaoViewSupport::alerts()) alerts->openView(name, {std::nullopt, pf::Table::object(), nullptr});
}

}  // namespace

HongBaoTiXianPanel::HongBaoTiXianPanel(const pf::Table& params) : HongBaoPanelBase(params), intervals_(randomInterval) {
  build();
  scheduleUpdate();
}

void HongBaoTiXianPanel::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  auto title = pf::Label::createWithSystemFont("玩家获得红包明细", "", 30);
  title->setTextColor(pf::Color4B(63, 25, 0, 255));
  title->setAnchorPoint(pf::Vec2(0, 0.5f));
  title->setPosition(8, kHeight - 26);
  addChild(title, 1);
  rule_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_wh.png"), 1.06f);
  rule_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rule_->setScale(1.3f);
  // Placed from the title's measured width, so the button follows the text whatever its length.
  rule_->setPosition(8 + title->getContentSize().width + 30, kHeight - 26);
  rule_->setClickedListener([](VKButton&, bool) {
    if (AlertRootLayer* alerts = HongBaoViewSupport::alerts()) HongBaoAlertOpeners(*alerts).showHongBaoTiXianRuleAlert();
  });
  addChild(rule_, 1);
  auto band = pf::LayerColor::create(pf::Color4B(102, 102, 89, 255), kBandWidth, kBandHeight);
  band->setPosition((kWidth - kBandWidth) / 2, kBandY);
  addChild(band, 0);
  list_ = NodeBase::create<HongBaoRecordListNode>(pf::Size(HongBaoRecordListNode::kWidth, kBandHeight));
  list_->setPosition((kWidth - HongBaoRecordListNode::kWidth) / 2, kBandY);
  addChild(list_, 1);
  list_->reload(gMgr().getHongBaoManager()->getShowedHongBaoGetRecord());
  const auto button = [this](const char* text, float x, const char* dialog) {
    auto made = ButtonHelper::createButtonWithType(kA3GreenButton, text);
    made->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    made->setPosition(x, 30);
    // The lambda keeps only the pointer to the dialog name, which holds because both callers pass
    // string literals.
    made->setClickedListener([dialog](VKButton&, bool) { openDialog(dialog); });
    addChild(made, 1);
    return made;
  };
  recordButton_ = button("提现记录", kWidth / 2 - kButtonsFromCentre, "TiXianJiLuAlertLayer");
  guideButton_ = button("提现流程", kWidth / 2 + kButtonsFromCentre, "TiXianLiuChengAlertLayer");
}

void HongBaoTiXianPanel::onEnterTransitionFinish() {
  HongBaoPanelBase::onEnterTransitionFinish();
  // The answer's content is not looked at here: lifting the pause is enough, because the next step
  // asks the manager itself what is pending.
  regMsg(this, [this](const std::string&, const BusPayload&) { requesting_ = false; }, HongBaoManager::kRecordEvent);
}

void HongBaoTiXianPanel::onExitTransitionStart() {
  unregAllMsg(this);
  HongBaoPanelBase::onExitTransitionStart();
}

// Until the first gain shows, the check runs on every frame, so an empty answer is asked again at once.
void HongBaoTiXianPanel::update(float dt) {
  // Time also counts while a request is open. With an interval of 3 s and an answer after 4 s, the
  // next step runs on the first frame after the answer.
  elapsed_ += dt;
  if (requesting_ || (elapsed_ < interval_ && !firstPending_)) return;
  step();
}

void HongBaoTiXianPanel::step() {
  elapsed_ = 0;
  interval_ = static_cast<float>(intervals_());
  auto account = gMgr().getHongBaoManager();
  // One step can both show the last pending gain and ask for more. With nothing pending it shows
  // none and still asks, and firstPending_ stays set.
  auto [record, left] = account->getNextNeedShowedHongBaoGetRecord();
  if (record) {
    firstPending_ = false;
    list_->reload(account->addShowedHongBaoGetRecord(std::move(*record)));
  }
  if (left == 0) {
    // Set before the request goes out, so that an answer delivered during the call would still
    // clear it.
    requesting_ = true;
    account->requestGetHongBaoRecord();
  }
}

}  // namespace mj
