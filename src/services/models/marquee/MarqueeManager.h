#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// The queue of marquee texts that the scrolling strips show. So far it holds only what the client
// queues itself; the server's texts and their pushes come with the messages feature. Every text
// is stored with its "div" tags written as "div1", so a strip builds one element per run.
class MarqueeManager : public ManagerBase {
 public:
  static constexpr const char* kSetMarqueeInfoEvent = "onSetMarqueeInfo";
  enum class Queue { System, Client, General };

  // Queues the texts as server marquee texts and announces "onSetMarqueeInfo" with them.
  virtual void addInfo(const std::string& text);
  virtual void addInfo(const std::vector<std::string>& texts);
  // Queues the client's own line about the player's merge of the item and announces it, as
  // addInfo does; nothing for no item. The marquee's template table comes with the messages
  // feature, so the line is fixed here.
  virtual void addMergeItemInfo(const std::shared_ptr<const ItemData>& item);
  // Queues the client's own line about the player's recharge of the goods (name and yuan price)
  // and announces it; nothing for no goods. Fixed, like the merge line.
  virtual void addRechargeGoldInfo(const std::shared_ptr<const GoodsData>& goods);
  // Queues the client's own line about the player's lucky-wheel win, in units of 10000 gold, and
  // announces it. Fixed, like the merge line.
  virtual void addXingYunPackageRewardInfo(double tenThousandGold);
  // Queues the client's own line about the player's diamond purchase of the goods (its item's name,
  // quality and type) and announces it; nothing for no goods.
  virtual void addBuyGoodsItemInfo(const std::shared_ptr<const GoodsData>& goods);
  // Asks the server for the player's marquee texts; nothing is asked yet.
  virtual void getMarqueeInfo() {}
  // The marquee lines of the system information ([{content, times}]); only logged until the
  // messages feature takes them.
  virtual void updateMarqueeInfo(const pf::Table& contents);
  // The texts waiting in the three queues together.
  virtual int getMessageCount() const;
  // Removes and gives the next text: the oldest system text, else the oldest of the client's own,
  // else the oldest of the general queue; none when all are empty.
  virtual std::optional<std::string> getMessage();

  static std::string toRunMarkup(const std::string& text);

 protected:
  void queueText(Queue queue, const std::string& text);

 private:
  std::deque<std::string>& queueOf(Queue queue);
  static std::string selfNickname();
  void announceOwnLine(const std::string& text);

  std::deque<std::string> systemQueue_;
  std::deque<std::string> clientQueue_;
  std::deque<std::string> generalQueue_;
};

}  // namespace mj
