/*
 * Shows the red-envelope balance and offers either a lone withdraw button or a withdraw-now and a
 * buy button side by side. The balance is held in fen, 100 to the yuan, and turned into yuan for
 * display and for the pack lookup. updateMoney sets the text, the buttons and the daily offer
 * together, so a new balance should go through it. Both withdraw buttons share withdraw; the buy
 * button and the daily offer share buyPack.
 */
#include "ui/views/hongbao/HongBaoInfoNode.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/hongbao/HongBaoAlertOpeners.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

// The %s takes the yuan text in updateMoney. In UTF-8 the fixed part is 38 bytes, so the 96 byte
// buffer there leaves 57 for the amount; snprintf cuts anything longer.
constexpr const char* kMoneyText = "累计<div fontcolor=#fff000>%s元</div>";
// The 10 yuan is fixed text, while withdraw tests kWithdrawFen, so the two must be changed
// together.
constexpr const char* kHint = "满<div fontcolor=#fff000>10元</div>可提现";
constexpr const char* kNoWeChat = "请先安装微信应用";

// WeChat opens by its bare scheme only, when it is installed.
void openWeChat() {
  if (gAppMiddleMgr().checkInstallWeChat()) {
    appServices().openUrl("weixin://");
  } else {
    HongBaoViewSupport::toast(kNoWeChat);
  }
}

}  // namespace

HongBaoInfoNode::HongBaoInfoNode(const pf::Table& params) : NodeBase(params) {
  money_ = pf::TableReader::fieldOr(params, "money", 0LL);
  build();
  // Must follow build, since it writes to the label and buttons made there.
  updateMoney(money_);
}

void HongBaoInfoNode::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  auto bg = pf::Sprite::create(HongBaoArt::kStrip);
  bg->setPosition(kWidth / 2, kHeight / 2);
  addChild(bg, 0);
  moneyLabel_ = RichLabel::create(pf::Table{{"fontSize", 30}});
  moneyLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  moneyLabel_->setPosition(30, 80);
  addChild(moneyLabel_, 1);
  auto plate = pf::Sprite::create(HongBaoArt::kHintPlate);
  plate->setAnchorPoint(pf::Vec2(0, 0.5f));
  plate->setPosition(24, 34);
  addChild(plate, 1);
  auto hint = RichLabel::create(pf::Table{{"fontSize", 22}});
  hint->setString(kHint);
  hint->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The plate is anchored at its left edge, so half its width is added to centre the hint on it.
  hint->setPosition(24 + plate->getContentSize().width / 2, 34);
  addChild(hint, 2);
  auto make = [this](int style, const char* title, float x) {
    auto button = ButtonHelper::createButtonWithType(style, title);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(x, kHeight / 2);
    // Hidden at first; updateMoney decides which buttons appear.
    button->setVisible(false);
    addChild(button, 2);
    return button;
  };
  // This button and the withdraw-now button stand 15 points apart, nearly in the same place, so
  // they must not be shown together.
  withdraw_ = make(kNewYellowButton, "红包提现", kWidth - 110);
  withdrawNow_ = make(kA2YellowButton, "立即提现", kWidth - 95);
  buy_ = make(kA2GreenButton, "购买礼包", kWidth - 270);
  withdraw_->setClickedListener([this](VKButton&, bool) { withdraw(); });
  withdrawNow_->setClickedListener([this](VKButton&, bool) { withdraw(); });
  buy_->setClickedListener([this](VKButton&, bool) { buyPack(); });
}

void HongBaoInfoNode::updateMoney(long long fen) {
  money_ = fen;
  char text[96];
  std::snprintf(text, sizeof text, kMoneyText, HongBaoViewSupport::yuanOf(fen).c_str());
  moneyLabel_->setString(text);
  const bool signOpen = gMgr().getSignManager()->getRedSignOpen();
  // The pair appears only with the red sign-in closed and a balance from kLeastBuyFen up to, but
  // not including, kWithdrawFen. Exactly kWithdrawFen gives the lone button.
  const bool onlyWithdraw = signOpen || fen < kLeastBuyFen || fen >= kWithdrawFen;
  withdraw_->setVisible(onlyWithdraw);
  buy_->setVisible(!onlyWithdraw);
  withdrawNow_->setVisible(!onlyWithdraw);
  if (!onlyWithdraw) offerOnceADay();
}

// The package manager clears the key at each change of day. The wait runs on the buy button, so
// it ends with the dialog.
void HongBaoInfoNode::offerOnceADay() {
  if (pf::TableReader::fieldOr(VKData(), kAutoOfferKey, false)) return;
  // Set before the wait begins, so another updateMoney during the delay cannot queue a second
  // offer. The day counts as used even if buyPack then finds no pack.
  VKData()[kAutoOfferKey] = true;
  saveVKDataLater();
  // The button is this strip's own child: the wait cannot outlive the strip.
  buy_->runAction(pf::Sequence::create({pf::DelayTime::create(kAutoOfferDelay), pf::CallFunc::create([this] { buyPack(); })}));
}

void HongBaoInfoNode::withdraw() {
  AlertRootLayer* alerts = HongBaoViewSupport::alerts();
  if (!alerts) return;
  if (HongBaoViewSupport::isGuest()) {
    AccountAlertOpeners(*alerts).showGuestTiXianHongBaoAlert();
    return;
  }
  // The withdraw-now button shows only below this limit, so for anyone but a guest it leads to
  // this dialog.
  if (money_ < kWithdrawFen) {
    HongBaoAlertOpeners(*alerts).showHongBaoNotEnough();
    return;
  }
  auto account = gMgr().getHongBaoManager();
  // An unknown binding counts as not bound and leads to the envelope code.
  if (account->isBindWx().value_or(false)) {
    openWeChat();
  } else {
    HongBaoAlertOpeners(*alerts).showCopyHongBaoCode(account->getHongBaoCode().value_or(""));
  }
}

void HongBaoInfoNode::buyPack() {
  AlertRootLayer* alerts = HongBaoViewSupport::alerts();
  if (!alerts) return;
  // Divided as a double to keep the part below one yuan: 650 fen gives 6.5, where whole-number
  // division would give 6.
  const pf::Table offer = gMgr().getPackageManager()->getBinFenPackageAlertData(static_cast<double>(money_) / 100);
  // No matching pack means nothing opens, for a tap as well as for the daily offer.
  if (offer.is_null() || offer.empty()) return;
  PackageAlertOpeners(*alerts).showBinFenPackageAlertLayer(offer);
}

}  // namespace mj
