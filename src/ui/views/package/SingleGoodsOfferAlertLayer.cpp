/*
 * Runs three single-goods offers through one dialog class, with a constant Kind record supplying
 * what differs: ids, pay event, answers and content. The constructor stamps the kind on the goods
 * and reads the lost gold, then create() lays the dialog out, and the pay listener starts once the
 * enter transition ends. Buying and closing go through member pointers in the Kind to the host's
 * package component, and countsDown picks both the content and the closing path.
 */
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "ui/views/package/PackageDialogAnswers.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr double kLuckPriceScale = 0.6, kLuckSignScale = 0.3, kLuckGoldScale = 0.8;
const pf::Vec2 kLuckPricePos(600, 300);
const pf::Vec2 kLuckGoldPos(520, 400);
const pf::Vec2 kLuckAddGoldPos(680, 400);

std::string imageTag(const std::string& image, double scale) {
  return "<img src='" + image + "' scale=" + numberText(scale) + " />";
}

}  // namespace

const SingleGoodsOfferAlertLayer::Kind SingleGoodsOfferAlertLayer::kKuangHuan = {
    "KuangHuanPackageAlertLayer", AlertId::kKuangHuanPackageAlertLayer, PackageIdConfig::kKuangHuan,
    EVENT_KUANG_HUANG_PACKAGE_PAY_RESULT, &PackageAlertTarget::kuangHuanOnGetPackageClicked,
    &PackageAlertTarget::kuangHuanFrameNodeDidClickedClose, true};

const SingleGoodsOfferAlertLayer::Kind SingleGoodsOfferAlertLayer::kXianLiang = {
    "XianLiangPackageAlertLayer", AlertId::kXianLiangPackageAlertLayer, PackageIdConfig::kXianLiang,
    EVENT_XIAN_LIANG_PACKAGE_PAY_RESULT, &PackageAlertTarget::xianLiangOnGetPackageClicked,
    &PackageAlertTarget::xianLiangFrameNodeDidClickedClose, true};

const SingleGoodsOfferAlertLayer::Kind SingleGoodsOfferAlertLayer::kZhuanYun = {
    "ZhuanYunPackageAlertLayer", AlertId::kZhuanYunPackageAlertLayer, PackageIdConfig::kZhuanYun,
    EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT, &PackageAlertTarget::zhuanYunOnGetPackageClicked,
    &PackageAlertTarget::zhuanYunFrameNodeDidClickedClose, false};

// Layout waits for the finished object, so the kind, the marked goods and the lost gold are
// already set when the content is built. The kind is held by reference and must outlive the
// dialog, which the three static records do.
std::shared_ptr<SingleGoodsOfferAlertLayer> SingleGoodsOfferAlertLayer::create(const Kind& kind,
                                                                               const AlertViewArgs& args) {
  auto layer = LayerBase::create<SingleGoodsOfferAlertLayer>(kind, args);
  layer->initLayout();
  return layer;
}

void SingleGoodsOfferAlertLayer::registerViews() {
  // The lambda copies the pointer, not the loop variable's address, and the records are static, so
  // a factory stays valid long after this loop ends.
  for (const Kind* kind : {&kKuangHuan, &kXianLiang, &kZhuanYun}) {
    AlertViewRegistry::registerView(kind->viewName,
                                    [kind](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(*kind, args); });
  }
}

SingleGoodsOfferAlertLayer::SingleGoodsOfferAlertLayer(const Kind& kind, const AlertViewArgs& args)
    : PackageNormalAlertBase(args), kind_(kind) {
  // An id that is already set wins; the kind's alert id only fills the gap.
  if (!getId()) setId(kind.alertId);
  // The dialog's own copy carries the kind, which the second confirmation reads to drop the offer.
  if (const auto& goods = getGoodsData()) {
    // Setting the package id on the shared goods object would change it for its other holders too.
    auto marked = std::make_shared<GoodsData>(*goods);
    marked->setPackageId(kind.packageId);
    setGoodsData(marked);
  }
  // A missing or non-numeric value leaves the lost gold at 0, and a fraction is cut off, so 1200.9
  // becomes 1200.
  const pf::Table& lost = pf::TableReader::field(args.params, "addGold");
  if (lost.is_number()) addGold_ = static_cast<long long>(lost.get<double>());
}

std::string SingleGoodsOfferAlertLayer::luckChangePriceMarkup(double price) {
  return formatNumberStr(numberText(price), "#fonts_xj_num_", kLuckPriceScale) +
         imageTag("#fonts_xj_num_yuan.png", kLuckSignScale);
}

std::string SingleGoodsOfferAlertLayer::luckChangeGoldMarkup(long long gold) {
  return formatNumberStr(std::to_string(gold), "#fonts_jb_num_", kLuckGoldScale) +
         imageTag("#fonts_jb_num_jin.png", kLuckGoldScale) + imageTag("#fonts_jb_num_bi.png", kLuckGoldScale);
}

void SingleGoodsOfferAlertLayer::addContent(pf::Node& panel) {
  // Everything below is luck-change content; the kinds with a countdown use the base content
  // alone.
  if (kind_.countsDown) return PackageNormalAlertBase::addContent(panel);
  const auto add = [&panel](const std::string& markup, const pf::Vec2& at) {
    auto label = RichLabel::create({{"valign", "底部对齐"}});
    label->setString(markup);
    label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    label->setPosition(at);
    panel.addChild(label, 1);
    return label;
  };
  add(luckChangePriceMarkup(pf::TableReader::fieldOr(getAlertInfo(), "price", 0.0)), kLuckPricePos);
  const auto& goods = getGoodsData();
  // Without goods the granted figure is shown as 0 rather than left out.
  grantedGoldLabel_ = add(luckChangeGoldMarkup(goods ? goods->getGainGoldCount(false) : 0), kLuckGoldPos);
  addGoldLabel_ = add(luckChangeGoldMarkup(addGold_), kLuckAddGoldPos);
}

void SingleGoodsOfferAlertLayer::onEnterTransitionFinish() {
  PackageNormalAlertBase::onEnterTransitionFinish();
  listenForPayResult(kind_.payResultEvent);
}

PackageAlertTarget* SingleGoodsOfferAlertLayer::packageComponent() const {
  const auto host = target_.as<PackageAlertHost>();
  return host ? host->getPackageAlerts() : nullptr;
}

void SingleGoodsOfferAlertLayer::onGetPackageClicked(VKButton& button) {
  // The answer may release the last outside reference to this dialog, so a local one holds it
  // until the method returns.
  const auto keepAlive = shared_from_this();
  // Disabled before the answer runs, so a second tap can't start another purchase; the answer
  // receives the button as well.
  button.setEnabled(false);
  if (auto* component = packageComponent()) (component->*kind_.buy)(*this, &button);
}

void SingleGoodsOfferAlertLayer::frameNodeDidClickedClose(NodeBase& frame) {
  const auto keepAlive = shared_from_this();
  auto* component = packageComponent();
  if (!kind_.countsDown) {
    // The luck-change offer stays behind its answer's confirmation.
    if (auto answers = target_.as<PackageDialogAnswers>()) return answers->zhuanYunFrameNodeDidClickedClose(*this, nullptr);
    if (component) return (component->*kind_.close)(*this, nullptr);
    return PackageNormalAlertBase::frameNodeDidClickedClose(frame);
  }
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, BusPayload(pf::Table{{"pid", kind_.packageId}}));
  PackageNormalAlertBase::frameNodeDidClickedClose(frame);
  // Runs after the base close, which is why the component was looked up earlier and keepAlive must
  // span the whole method.
  if (component) (component->*kind_.close)(*this, nullptr);
}

}  // namespace mj
