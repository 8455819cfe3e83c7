#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/item/ItemData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

// What the scrolling strips show: three first-in-first-out queues of rich-label texts. System texts
// (the urgent push, each repeated as often as it says) come first, then the client's own boasts
// filled from the templates of MarqueeRealConfig, then the server's texts. While nothing waits the
// manager asks the server every 180 s; client texts nobody showed lapse one per minute. Every text
// is stored with each "div" written as "div1", the tag the strip's rich label draws.
class MarqueeManager : public ManagerBase {
 public:
  static constexpr const char* kSetMarqueeInfoEvent = "onSetMarqueeInfo";
  static constexpr const char* kResponseMarqueeInfoEvent = "responseMarqueeInfo";
  static constexpr const char* kDidGetSysMarqueeInfoEvent = "kDidGetSysMarqueeInfo";
  static constexpr float kPollInterval = 180;
  static constexpr float kClientExpiryInterval = 60;
  enum class Queue { System, Client, General };

  // One settlement row as the settlement feed reads it: the seat's nickname, the names of its
  // scoring patterns in order, its total points, its gold change and how many tiles it won with.
  struct SettleRow {
    std::string nickname;
    std::vector<std::string> pointNames;
    long long allPoint = 0;
    long long deltaGold = 0;
    int winCount = 0;
  };

  ~MarqueeManager() override;
  // Empty queues; the poll timer starts at once (first tick 180 s later).
  void init() override;
  void clear() override;
  void initPublishListener() override;
  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string&) override { reloadConfig(); }

  // Append to the server, system or client queue: a text, or a list whose text entries (or the
  // `content` of record entries) are appended in order; anything else appends nothing. Each call
  // announces "onSetMarqueeInfo" with {data = the argument, texts rewritten}. A client text starts
  // the expiry timer when it is stopped.
  virtual void addInfo(const pf::Table& texts);
  void addInfo(const std::string& text) { addInfo(pf::Table(text)); }
  void addInfo(const char* text) { addInfo(pf::Table(text)); }
  void addInfo(const std::vector<std::string>& texts) { addInfo(pf::Table(texts)); }
  virtual void addSysInfo(const pf::Table& texts);
  virtual void addClientInfo(const pf::Table& texts);
  // The setters append too; they never replace.
  void setContentArr(const pf::Table& texts) { addInfo(texts); }
  void setSysContentArr(const pf::Table& texts) { addSysInfo(texts); }
  void setClientContentArr(const pf::Table& texts) { addClientInfo(texts); }
  const std::deque<std::string>& getContentArr() const { return generalQueue_; }
  const std::deque<std::string>& getSysContentArr() const { return systemQueue_; }
  const std::deque<std::string>& getClientContentArr() const { return clientQueue_; }

  // The texts waiting in the three queues together.
  virtual int getMessageCount() const;
  // Removes and gives the oldest system text, else the oldest client text (stopping the expiry
  // timer), else the oldest server text. With all three empty: none, and polling starts again.
  virtual std::optional<std::string> getMessage();

  // The template's row with its `format` filled from `values` (text values escaped, numbers in
  // decimal), or none when the id has no row (logged) or a condition fails.
  std::optional<pf::Table> getMarqueeRealData(int id, const pf::Table& values);
  // The template rows by id, each with its template kept under `tplFormat`; built on first use.
  const std::map<int, pf::Table>& getMarqueeRealConfigDict();

  // The client's own texts; each does nothing when given nothing.
  virtual void addBuyGoodsItemInfo(const std::shared_ptr<const GoodsData>& goods);
  virtual void addMergeItemInfo(const std::shared_ptr<const ItemData>& item);
  virtual void addRechargeGoldInfo(const std::shared_ptr<const GoodsData>& goods);
  // `wan`: the gold of a lucky-package draw in units of 10000.
  virtual void addXingYunPackageRewardInfo(double wan);
  // The rows of an online table's settlement by direction (own seat first; none where a direction
  // has no row) and the hall's name ("联机场" when empty): patterns, points, gold and win count,
  // seat after seat.
  virtual void addMarqueeWithSettleData(const std::string& hallName, const std::vector<std::optional<SettleRow>>& rows);

  // Asks the server for the own player's texts.
  virtual void getMarqueeInfo();
  // False and "参数错误" without a player id; otherwise what the socket client answers.
  SendResult requestMarqueeInfo(std::optional<std::int64_t> uid);
  // The marquee texts of the system information.
  virtual void updateMarqueeInfo(const pf::Table& contents);
  // The system-marquee push: entries {content, times}, or {list: entries}.
  void onPublishMarqueeInfo(const pf::Table& data);

  bool isPolling() const { return handleMarquee_.has_value(); }
  bool isExpiring() const { return handleClientMarquee_.has_value(); }

  // Each "div" tag of the markup becomes a "div1" tag; texts keep their letters.
  static std::string toRunMarkup(const std::string& text);

 protected:
  void queueText(Queue queue, const std::string& text);

 private:
  std::deque<std::string>& queueOf(Queue queue);
  void addTo(Queue queue, const pf::Table& texts);
  void addTemplate(int id, pf::Table values);
  void responseMarqueeInfo(RequestBase& answer, const pf::Table& sent);
  void startPolling();
  void stopPolling();
  void startExpiry();
  void stopExpiry();
  void pollTick();
  void expiryTick();

  std::deque<std::string> systemQueue_;
  std::deque<std::string> clientQueue_;
  std::deque<std::string> generalQueue_;
  std::optional<std::uint64_t> handleMarquee_;
  std::optional<std::uint64_t> handleClientMarquee_;
  std::optional<std::map<int, pf::Table>> marqueeRealConfigDict_;
};

}  // namespace mj
