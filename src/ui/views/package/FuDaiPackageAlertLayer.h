#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/FudaiAnim.h"
#include "ui/views/package/HongFuBaoXiangCloseAnim.h"
#include "ui/views/package/HongFuBaoXiangOpenAnim.h"
#include "ui/views/package/PackageNormalFrame.h"
#include "platform/render/Sprite.h"

namespace mj {

class PackageAlertTarget;

// The lucky bag and the treasure chest: opened for free they show the gold the server drew, in
// units of 万; they may be opened again for the diamond price the server names with each draw, and
// their content bought for the package's price. The drawn items go into the dialog's own copy of
// the level's goods (marked with the kind), never into the catalogue's record, so the purchase
// grants this draw only. The bag shows a draw at once; the chest plays its opening first and shows
// the figure, takes the draw and names the next price only when the lid flies open, its buy button
// disabled until then so that it never buys the previous draw. A failed open answer changes nothing
// and leaves the pressed button disabled; the frame close asks the package answer's second
// confirmation, which alone closes the dialog.
class FuDaiPackageAlertLayer : public AlertLayerBase,
                               public FrameCloseTarget,
                               public AlertGoodsSource,
                               public AlertFieldSource {
 public:
  static constexpr float kWidth = 800;
  static constexpr float kHeight = 558;
  static constexpr float kBigScale = 0.68f;
  static constexpr float kDigitOverlap = 18;
  static constexpr float kDigitRise = 3;
  static constexpr const char* kDigitPrefix = "#fonts_fd_num_";

  using Answer = void (PackageAlertTarget::*)(AlertLayerBase&, VKButton*);

  struct Kind {
    const char* viewName;
    int packageId;
    const char* openEvent;
    const char* openAgainEvent;
    const char* payResultEvent;
    Answer open, openAgain, buy, close;
    const char* ownPlist;       // the kind's own atlas beside the bag's, or null
    bool revealsAtOpeningEvent;  // the chest; else the bag, which shows a draw at once
  };
  static const Kind kFuDai;
  static const Kind kHongFuBaoXiang;

  static std::shared_ptr<FuDaiPackageAlertLayer> create(const Kind& kind, const AlertViewArgs& args);
  // Registers the bag's and the chest's view names.
  static void registerViews();
  FuDaiPackageAlertLayer(const Kind& kind, const AlertViewArgs& args);

  const Kind& getKind() const { return kind_; }
  bool isChest() const { return kind_.packageId == kHongFuBaoXiang.packageId; }

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const pf::Table& getAlertInfo() const { return alertInfo_; }
  long long getDiamond() const { return diamond_; }
  const VKButtonPtr& getOpenBtn() const { return openBtn_; }
  const VKButtonPtr& getOpenAgainBtn() const { return openAgainBtn_; }
  const VKButtonPtr& getPackageBtn() const { return getPackageBtn_; }
  const PackageNormalFramePtr& getFrame() const { return frame_; }
  const pf::NodePtr& getNumberNode() const { return numberNode_; }
  // The bag's animation; the chest's two (closed, opening).
  const std::shared_ptr<FudaiAnim>& getAnim() const { return anim_; }
  const std::shared_ptr<HongFuBaoXiangCloseAnim>& getCloseAnim() const { return closeAnim_; }
  const std::shared_ptr<HongFuBaoXiangOpenAnim>& getOpenAnim() const { return openAnim_; }
  const pf::SpritePtr& getCloseTip() const { return closeTip_; }
  const pf::SpritePtr& getOpenTip() const { return openTip_; }
  // The images of the gold figure, left to right.
  const std::vector<pf::SpritePtr>& getDigits() const { return digits_; }
  // The frame names of the figure's characters for a value in 万.
  static std::vector<std::string> digitImages(double value);
  static std::string openAgainTitle(long long diamond, const std::string& title);

  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }
  pf::Table getAlertField(const std::string& name) const override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  void openFudai(const pf::Table& data);
  void openBaoXiang(const pf::Table& data);
  void setNumberNode(double value);
  // The bag's opening: the open button gives way to the open-again and buy buttons.
  void playOpenFudaiAnim();
  // The chest's opening; `done` runs when the lid flies open (the reveal of an answered draw
  // runs there without it).
  void playOpenBaoXiangAnim(std::function<void()> done = nullptr);

 private:
  void initLayout();
  void addAnimations(pf::Node& root);
  // Shows the chest's pending draw when its lid flies open.
  void revealBaoXiang();
  // Takes the draw into the dialog's goods and the next price into the open-again button.
  void takeDraw(const pf::Table& data);
  VKButtonPtr addButton(const char* styleKey, int defaultStyle, const std::string& title, float x, bool visible);
  void onOpenClicked(VKButton& button);
  void onOpenAgainClicked(VKButton& button);
  void onGetPackageClicked(VKButton& button);
  void handleOpen(const BusPayload& event, bool again);
  void resetOpenAgainBtnTitle(long long diamond);
  PackageAlertTarget* packageComponent() const;

  const Kind& kind_;
  std::shared_ptr<const GoodsData> goods_;
  pf::Table alertInfo_;
  pf::Table pendingDraw_;  // the chest's answer until its reveal
  std::function<void()> pendingReveal_;
  long long diamond_ = 0;
  VKButtonPtr openBtn_, openAgainBtn_, getPackageBtn_;
  pf::SpritePtr closeTip_, openTip_;
  PackageNormalFramePtr frame_;
  std::shared_ptr<FudaiAnim> anim_;
  std::shared_ptr<HongFuBaoXiangCloseAnim> closeAnim_;
  std::shared_ptr<HongFuBaoXiangOpenAnim> openAnim_;
  pf::NodePtr numberNode_;
  std::vector<pf::SpritePtr> digits_;
};

}  // namespace mj
