/*
 * Keeps one loading indicator for a screen. The presets fill a parameter record and pass it to
 * showLoading, which reuses an indicator that is still up. Closing comes back through
 * didCloseAlertLayer, which makes room for a new one.
 */
#include "ui/views/LoadingRootLayer.h"

#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/AppMiddleManager.h"
#include "ui/views/login/ConnectionAlertOpeners.h"

namespace mj {

LoadingRootLayer::LoadingRootLayer(const pf::Table& params) : LayerBase(params) {}

LoadingLayerPtr LoadingRootLayer::showLoading(const LoadingParams& params) {
  if (loadingLayer_) {
    loadingLayer_->reset(params);
    return loadingLayer_;
  }
  loadingLayer_ = LoadingLayer::create(params);
  addChild(loadingLayer_, 1);
  // Makes this layer the one told of the closing; shared_from_this needs it to be owned by a
  // shared_ptr by now.
  loadingLayer_->setAlertTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  return loadingLayer_;
}

// Clears kRestoreLoading even when nothing is shown. The local copy keeps the indicator alive
// while its closing empties loadingLayer_.
void LoadingRootLayer::hideLoading(bool animate) {
  kRestoreLoading = false;
  // Hiding reports the closing, which forgets the indicator.
  if (auto layer = loadingLayer_) layer->hide(animate);
}

void LoadingRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  // Another layer's closing must not drop the current indicator.
  if (loadingLayer_.get() == &alert) loadingLayer_.reset();
}

bool LoadingRootLayer::backKeyOnClicked() {
  if (!loadingLayer_) return false;
  loadingLayer_->backKeyOnClicked();
  return true;
}

// Captures a bare this, so it must not run after this layer is gone.
std::function<void(LoadingLayer&)> LoadingRootLayer::hideLoadingCallback() {
  return [this](LoadingLayer&) { hideLoading(); };
}

namespace {

// A preset's record: it holds the screen unless told otherwise.
LoadingParams preset(const std::string& text, std::optional<float> delayTime,
                     std::function<void(LoadingLayer&)> callBack = {}, float delayShowTime = 0) {
  LoadingParams params;
  params.text = text;
  params.needBlock = true;
  params.delayShowTime = delayShowTime;
  params.delayTime = delayTime;
  params.callBack = std::move(callBack);
  return params;
}

}  // namespace

void LoadingRootLayer::showLoginAgain() {
  showLoading(preset("正在登录...", 15, [this](LoadingLayer&) {
    // Without an alert layer the error is left out, but the indicator is still hidden.
    if (auto alerts = alertRootLayer()) ConnectionAlertOpeners(*alerts).showNetworkError(kLoginAgainTimeOut);
    hideLoading();
  }, 0.2f));
}

// Null when there is no controller or it is no RootLayerHost.
std::shared_ptr<AlertRootLayer> LoadingRootLayer::alertRootLayer() const {
  auto owner = controller_.as<RootLayerHost>();
  return owner ? owner->getAlertRootLayer() : nullptr;
}

void LoadingRootLayer::showPayLoading() {
  showLoading(preset("正在支付...", gAppMiddleMgr().app_isAppStore() ? 15.0f : 2.0f));
}

void LoadingRootLayer::showRestoreLoading() {
  // showLoading never touches this flag, so it stays set until hideLoading, even if another preset
  // takes over the indicator.
  kRestoreLoading = true;
  showLoading(preset("正在回到牌局...", 30, hideLoadingCallback()));
}

void LoadingRootLayer::showCheckVersionLoading(std::function<void()> then) {
  showLoading(preset("正在检查版本更新...", 15, [then = std::move(then)](LoadingLayer& layer) {
    // Hides the indicator directly, leaving kRestoreLoading alone, and before then runs, which may
    // show a loading of its own.
    layer.hide(false);
    if (then) then();
  }));
}

void LoadingRootLayer::showGetingActivityInfoLoading() {
  LoadingParams params = preset("正在获取活动信息中...", std::nullopt);
  // Overrides the preset's blocking; this indicator also has no delay time and no callback.
  params.needBlock = false;
  showLoading(params);
}

void LoadingRootLayer::showArenaOnlookingLoading() {
  showLoading(preset("正在加载围观数据...", 30, hideLoadingCallback()));
}

void LoadingRootLayer::showNetworkLoading(const std::string& text, float delayShowTime) {
  showLoading(preset(text, 10, hideLoadingCallback(), delayShowTime));
}

}  // namespace mj
