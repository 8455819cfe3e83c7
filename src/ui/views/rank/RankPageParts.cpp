/*
 * Stateless helpers that place a description label and open dialogs on the screen running at that
 * moment. Each dialog helper looks up the screen and then its alert root layer anew, and gives up
 * when either is missing. Only showPlayerCard tells its caller about it.
 */
#include "ui/views/rank/RankPageParts.h"

#include "services/models/user/UserData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/AppContext.h"

namespace mj {

ScreenContextPtr RankPageParts::screen() {
  AppContext* application = app();
  return application ? application->getScreen() : nullptr;
}

// The result is null both without a screen and with a screen that is no RootLayerHost, so one
// check by the caller covers both.
std::shared_ptr<RootLayerHost> RankPageParts::rootLayers() { return std::dynamic_pointer_cast<RootLayerHost>(screen()); }

pf::LabelPtr RankPageParts::addDesc(pf::Node& page, float stripHeight) {
  auto desc = pf::Label::createWithSystemFont("", "", 19);
  desc->setAnchorPoint(pf::Vec2(0, 1));
  // The anchor is the top left corner, so this is the text's upper edge: a page 500 high with a
  // strip of 60 puts it at 430.
  desc->setPosition(kDescLeft, page.getContentSize().height - stripHeight - kUnderStrip);
  page.addChild(desc, 1);
  return desc;
}

void RankPageParts::showRules(const std::string& name, const std::string& rule) {
  auto shown = screen();
  auto alerts = shown ? shown->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  alerts->addAlertLayer({{"title", "规    则"},
                         {"name", name},
                         {"id", 1},
                         {"msg", rule.empty() ? std::string("未获取到规则信息") : rule},
                         {"alignment", "左对齐"},
                         {"needCloseBtn", true},
                         {"enableBack", true},
                         {"enableOutside", true}});
}

void RankPageParts::showPrizeCard(const ItemData& item, const char* note, VKButton& icon) {
  auto shown = screen();
  auto alerts = shown ? shown->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  const pf::Vec2 corner = icon.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Size size = icon.getContentSize();
  // The corner is in world space, and the size is multiplied by the icon's own scale: 80 wide at
  // scale 0.5 is passed as 40.
  const pf::Table rect{{"x", corner.x}, {"y", corner.y}, {"width", size.width * icon.getScale()},
                       {"height", size.height * icon.getScale()}};
  auto card = AlertViewRegistry::createView(
      "SignCellInfoLayer", {std::nullopt, pf::Table{{"data", item.toTable()}, {"bottomStr", note}, {"itemCellRect", rect}}, nullptr});
  if (card) alerts->pushAlertLayer(card);
}

bool RankPageParts::showPlayerCard(RankPlayerData& player) {
  auto shown = screen();
  auto alerts = shown ? shown->getAlertRootLayer() : nullptr;
  if (!alerts) return false;
  pf::Table params{{"uid", player.getUid()}, {"table", player.getPlayerInfoAlertLayerTable()}};
  // The short table goes along in either case; the full record is added only when the player holds
  // one.
  if (const auto& user = player.getUserData()) params["playerData"] = user->toCardTable();
  alerts->openView("PlayerInfoAlertLayerBase", {std::nullopt, params, nullptr}, true);
  return true;
}

}  // namespace mj
