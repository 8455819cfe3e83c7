#include "services/models/marquee/MarqueeManager.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "services/ManagerRegistry.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {

void MarqueeManager::addInfo(const std::string& text) { addInfo(std::vector<std::string>{text}); }

void MarqueeManager::addInfo(const std::vector<std::string>& texts) {
  pf::Table announced = pf::Table::array();
  for (const std::string& text : texts) {
    queueText(Queue::General, text);
    announced.push_back(toRunMarkup(text));
  }
  sendMsg(kSetMarqueeInfoEvent, announced);
}

std::string MarqueeManager::selfNickname() {
  const auto user = gMgr().getUserManager()->getUserData();
  return user ? user->getNickname() : std::string();
}

// The client's own lines go to their queue and are announced at once.
void MarqueeManager::announceOwnLine(const std::string& text) {
  queueText(Queue::Client, text);
  sendMsg(kSetMarqueeInfoEvent, pf::Table::array({toRunMarkup(text)}));
}

void MarqueeManager::addMergeItemInfo(const std::shared_ptr<const ItemData>& item) {
  if (!item) return;
  const std::string text = "恭喜玩家<div fontColor=ffde00>" + selfNickname() + "</div>合成了<div fontColor=00ff66>" +
                           item->getName() + "</div>";
  announceOwnLine(text);
}

void MarqueeManager::addRechargeGoldInfo(const std::shared_ptr<const GoodsData>& goods) {
  if (!goods) return;
  char rmb[32];
  std::snprintf(rmb, sizeof rmb, "%g", goods->getRmb());
  const std::string text = "恭喜玩家<div fontColor=ffde00>" + selfNickname() + "</div>充值" + rmb +
                           "元购买了<div fontColor=00ff66>" + goods->getName() + "</div>";
  announceOwnLine(text);
}

void MarqueeManager::addXingYunPackageRewardInfo(double tenThousandGold) {
  char amount[32];
  std::snprintf(amount, sizeof amount, "%g", tenThousandGold);
  const std::string text = "恭喜玩家<div fontColor=ffde00>" + selfNickname() + "</div>在幸运礼包中获得<div fontColor=00ff66>" +
                           amount + "万金币</div>";
  announceOwnLine(text);
}

void MarqueeManager::addBuyGoodsItemInfo(const std::shared_ptr<const GoodsData>& goods) {
  if (!goods) return;
  const ItemDataPtr item = goods->getItemConfig();
  const std::string name = item ? item->getName() : goods->getName();
  // Rarer items stand out in warmer colours; wearable items are named as equipment.
  static const char* const kQualityColours[] = {"ffffff", "00ff66", "33aaff", "cc66ff", "ff9900"};
  const int quality = item ? std::clamp(item->getQuality(), 0, 4) : 0;
  const std::string kind = item && item->getPartId().value_or(0) > 0 ? "装备" : "道具";
  const std::string text = "恭喜玩家<div fontColor=ffde00>" + selfNickname() + "</div>在商城购买了" + kind + "<div fontColor=" +
                           kQualityColours[quality] + ">" + name + "</div>";
  announceOwnLine(text);
}

void MarqueeManager::updateMarqueeInfo(const pf::Table& contents) {
  print_manager("MarqueeManager:updateMarqueeInfo %d", static_cast<int>(contents.size()));
}

int MarqueeManager::getMessageCount() const {
  return static_cast<int>(systemQueue_.size() + clientQueue_.size() + generalQueue_.size());
}

std::optional<std::string> MarqueeManager::getMessage() {
  for (Queue queue : {Queue::System, Queue::Client, Queue::General}) {
    auto& texts = queueOf(queue);
    if (texts.empty()) continue;
    std::string text = std::move(texts.front());
    texts.pop_front();
    return text;
  }
  return std::nullopt;
}

// Only tag names change, opening and closing: text that merely contains the letters "div" stays
// as written.
std::string MarqueeManager::toRunMarkup(const std::string& text) {
  static const std::regex divTag("<(/?)[dD][iI][vV](?=[\\s/>])");
  return std::regex_replace(text, divTag, "<$1div1");
}

void MarqueeManager::queueText(Queue queue, const std::string& text) { queueOf(queue).push_back(toRunMarkup(text)); }

std::deque<std::string>& MarqueeManager::queueOf(Queue queue) {
  switch (queue) {
    case Queue::System: return systemQueue_;
    case Queue::Client: return clientQueue_;
    case Queue::General: return generalQueue_;
  }
  return generalQueue_;
}

}  // namespace mj
