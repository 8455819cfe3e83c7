#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/models/sign/SignDayData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/BannerFillBar.h"
#include "ui/views/package/NewbieSignCell.h"

namespace mj {

// The newbie's seven-day sign-in calendar beside a banner picture. Today's unsigned cell glows;
// tapping it stamps it and sends the claim at once. Tapping another cell shows its banner, or the
// award details when it has none. The banner area shows exactly one bar: a change empties the old
// bar while the new one fills, the glow line riding the moving edge; a change in the middle of
// another reverses it from where it stands, for the time its share needs. On screen at once,
// without the pop-in; neither the back key nor a tap outside closes it.
class NewbieSignAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 890;
  static constexpr float kHeight = 526;
  static constexpr float kDesignHeight = 640;
  static constexpr float kTopMargin = 89;
  static constexpr float kColumnStep = 144;
  static constexpr float kRowStep = 134;
  static constexpr float kBarX = 40, kBarY = 30;
  static constexpr float kLineX = 235;
  static constexpr float kChangeTime = 0.4f;
  static constexpr const char* kNote = "新用户豪礼不享受VIP加成 ";
  static constexpr const char* kBottomFormat = "累计签到%s天可领取此物品";
  static constexpr const char* kInfoView = "SignCellInfoLayer";

  static std::shared_ptr<NewbieSignAlertLayer> create(const AlertViewArgs& args = {});
  static void registerView();
  NewbieSignAlertLayer();

  const std::vector<NewbieSignCellPtr>& getCells() const { return cells_; }
  const std::string& getShownBanner() const { return shownBanner_; }
  const BannerFillBarPtr& getShownBar() const { return shownBar_; }
  BannerFillBarPtr getBar(const std::string& banner) const;
  const pf::SpritePtr& getLine() const { return line_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }

  void onEnter() override;
  void onExit() override;

  void reloadBanner();
  void setBanner(const std::string& name);
  bool isShowingLine() const;
  void showLineAnimation(float from, float to, float time);
  BannerFillBarPtr newProgress(const std::string& image);
  void cellOnClicked(NewbieSignCell& cell);
  void showSignCellInfoAlert(NewbieSignCell& cell, const SignDayData& row);
  void closeOnClicked(VKButton& button);
  void handleSignAward(const BusPayload& event);

  // The award details' bottom text for a day: its digit for days 1 to 7, else "多".
  static std::string bottomText(int day);

 private:
  void initLayout();
  void addCells(pf::Node& panel);
  static bool countsSigned(int day);

  pf::NodePtr panel_;
  std::vector<NewbieSignCellPtr> cells_;
  std::map<std::string, BannerFillBarPtr> bars_;
  std::string shownBanner_;
  BannerFillBarPtr shownBar_;
  float bannerHeight_ = 0;
  pf::SpritePtr line_;
  VKButtonPtr closeButton_;
};

}  // namespace mj
