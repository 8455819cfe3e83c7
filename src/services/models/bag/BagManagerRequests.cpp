/*
 * Sends the bag's requests to the game server and applies the answers. A request method refuses
 * bad input or a repeat with a failed SendResult; otherwise it builds a RequestBase through
 * makeRequest and hands it to send. When the answer comes, the handler updates local state if the
 * code is kOk and then posts a response message, so listeners read the new state. The returned
 * SendResult tells only whether the request went out, not what the server decided. Handlers that
 * capture this need the manager to outlive its pending requests.
 */
#include "services/models/bag/BagManager.h"

#include "services/ManagerRegistry.h"
#include "services/ScreenHost.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

using pf::TableReader;

// Handlers change the bag, the slots and the item table only under this code; with another code
// they still post their message, so a waiting screen hears of the failure.
constexpr int kOk = 200;
constexpr const char* kNoEquipText = "没有装备信息";
constexpr const char* kNoItemText = "没有物品信息";
constexpr const char* kInstallingText = "装备中...";
constexpr const char* kRequestingText = "正在请求中";
constexpr const char* kTooManyText = "次数太多了（5次）";
constexpr const char* kBadArgumentText = "参数错误";
constexpr const char* kNetworkText = "网络异常，请稍后重试";

pf::Table line(int id, long long count) { return {{"id", id}, {"count", count}}; }

// Null items are skipped, and an empty list gives an empty array rather than a null table, unlike
// the equipment answer, which sends null when it has no entries.
pf::Table linesOf(const ItemDataArr& items) {
  pf::Table out = pf::Table::array();
  for (const auto& item : items) {
    if (item) out.push_back(item->toTable());
  }
  return out;
}

// The answer's `msg`, or the network text when it has none.
std::string errorMsgOf(const pf::Table& answer) {
  return TableReader::fieldOr(answer, "msg", kNetworkText);
}

ItemDataPtr catalogueRow(int id) { return gMgr().getItemManager()->getItemConfigDataWithId(id); }

}  // namespace

// The template's body is visible only in this file, so a request with a new handler type has to be
// built here.
template <class Handler>
std::shared_ptr<RequestBase> BagManager::makeRequest(const char* name, pf::Table data, Handler handler) {
  return std::make_shared<RequestBase>(std::move(data), handler, name);
}

SendResult BagManager::send(const std::shared_ptr<RequestBase>& request) {
  return gSocketClient().sendGameServer(request);
}

// Only one bag request is in flight at a time. The flag goes up before the send, so that a quick
// answer cannot clear it too early, and comes down either in onBagInfo or below when nothing was
// sent. Without that second reset, a failed send would block later bag requests.
SendResult BagManager::requestBagInfo(std::int64_t uid) {
  print_manager("BagManager:requestBagInfo %lld", static_cast<long long>(uid));
  if (requestingBagInfo_) return {false, ""};
  requestingBagInfo_ = true;
  const SendResult sent = send(makeRequest(REQUEST_BAG_INFO, {{"uid", uid}}, [this](RequestBase& answer) {
    onBagInfo(answer);
  }));
  if (!sent) requestingBagInfo_ = false;
  return sent;
}

void BagManager::onBagInfo(RequestBase& answer) {
  requestingBagInfo_ = false;
  const pf::Table data = answer.getResponseTable();
  ItemDataArr items;
  const pf::Table& lines = TableReader::field(data, "items");
  if (lines.is_array()) {
    for (const pf::Table& entry : lines) {
      // Entries that are not objects, or that ItemData::create turns down, are dropped here. The
      // code further on relies on this and reads the items without a null check.
      if (auto item = entry.is_object() ? ItemData::create(line(TableReader::fieldOr(entry, "id", 0),
                                                                TableReader::fieldOr(entry, "count", 0LL)))
                                        : nullptr)
        items.push_back(std::move(item));
    }
  }
  // A failed answer leaves the cached bag, the equipment list and needUpdateBagInfo_ as they were,
  // so the old bag stays usable.
  if (answer.getCode() == kOk) {
    Lines equips;
    bool towLevelPackage = false;
    takeBagLines(items, equips, towLevelPackage);
    // The bag is emptied before the refill because the answer is the whole bag and not a change to
    // it: an item the server no longer lists must not survive from the old one.
    setAllItemData(ItemDataArr{});
    Lines all;
    for (const auto& item : items) all.push_back(item->toTable());
    updateUserItems(all, 0.0f);
    bagAllEquips_ = std::move(equips);
    updateOverItems();
    if (!getDidLookItemMap()) initDidLookItemMap(items);
    hasTowLevelPackage_ = towLevelPackage;
    didInitBag_ = true;
    updateIsHasUnread();
    needUpdateBagInfo_ = false;
  }
  // On success these lines have already been through takeBagLines, so listeners get no beans and
  // find a diamond line even if the server sent none.
  sendMsg("responseBagInfo", pf::Table{{"data", linesOf(items)}, {"code", answer.getCode()}});
}

// Beans never stay in the bag; a bag without diamonds means none are held.
void BagManager::takeBagLines(ItemDataArr& items, Lines& equips, bool& hasTowLevelPackage) {
  bool hasDiamond = false;
  std::erase_if(items, [](const ItemDataPtr& item) { return item->getId() == ItemId::kBean; });
  for (const auto& item : items) {
    const int id = item->getId();
    if (id == ItemId::kDiamond) hasDiamond = true;
    // The flag is only ever raised here, so the caller must pass it in as false. A line with count
    // 0 does not raise it.
    if (id == ItemId::kTowLevelPackage && item->getCount() > 0) hasTowLevelPackage = true;
    // These four stay in the item list but are kept out of the equipment list, without a catalogue
    // lookup.
    if (id == ItemId::kExp || id == ItemId::kVip || id == ItemId::kGold || id == ItemId::kDiamond) continue;
    const ItemDataPtr row = catalogueRow(id);
    if (row && row->getEnableEquip()) equips.push_back(line(id, item->getCount()));
  }
  // An answer with 500 beans and 20 gold ends as gold 20 and diamond 0: the zero line lets a
  // reader find the diamond count instead of a missing item.
  if (!hasDiamond) items.push_back(ItemData::create(line(ItemId::kDiamond, 0)));
}

SendResult BagManager::requestEquipInfo(std::int64_t uid) {
  print_manager("BagManager:requestEquipInfo %lld", static_cast<long long>(uid));
  return send(makeRequest(REQUEST_BAG_EQUIP_INFO, {{"uid", uid}},
                          [this, uid](RequestBase& answer) { onEquipInfo(answer, uid); }));
}

// The seat manager asks for the equipment of the other players at the table too: only the own
// answer rebuilds the slots.
void BagManager::onEquipInfo(RequestBase& answer, std::int64_t uid) {
  const pf::Table data = answer.getResponseTable();
  EquipDataList equips;
  const pf::Table& lines = TableReader::field(data, "equips");
  if (lines.is_array()) {
    for (const pf::Table& entry : lines) {
      if (auto equip = entry.is_object() ? EquipData::create(entry) : nullptr) equips.push_back(std::move(equip));
    }
  }
  // The uid is the one the request was made for, carried by the handler, so ownership does not
  // depend on what the answer contains.
  const bool own = uid == ownUid();
  if (answer.getCode() == kOk && own) {
    initEquipDict(equips);
    didInitEquip_ = true;
    updateIsHasUnread();
  }
  pf::Table list = pf::Table::array();
  for (const auto& equip : equips) list.push_back(equip->toTable());
  // No equipment is sent as a null table, not as an empty array. The uid is added only for another
  // player, so a listener can take a message without it as the own answer.
  pf::Table payload = {{"data", equips.empty() ? pf::Table() : list}, {"code", answer.getCode()}};
  if (!own) payload["uid"] = uid;
  sendMsg("responseEquipInfo", payload);
}

SendResult BagManager::requestInstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item) {
  if (!partId || !item) return {false, kNoEquipText};
  // The lock is per slot: a second install for slot 3 is refused while the first is pending, but
  // slot 4 can go ahead. Looking up an unknown slot adds a false entry, which reads the same as no
  // entry.
  if (installingEquips_[*partId]) return {false, kInstallingText};
  print_manager("BagManager:requestInstallEquip %lld %d %d", static_cast<long long>(uid), *partId, item->getId());
  installingEquips_[*partId] = true;
  const int slot = *partId;
  // A copy is taken because the answer comes later and the shared item may have changed by then;
  // the slot must get what was actually asked for.
  const ItemData worn = *item;
  const SendResult sent = send(makeRequest(
      REQUEST_BAG_INSTALL_EQUIP, {{"uid", uid}, {"equip", {{"partId", slot}, {"itemId", worn.getId()}}}},
      [this, slot, worn](RequestBase& answer) {
        // The lock is released whatever the code says, so a refused install can be tried again.
        installingEquips_.erase(slot);
        if (answer.getCode() == kOk) {
          installEquipWithPartId(slot, worn);
          didLookItem(worn.getId());
        }
        sendMsg("responseInstallEquip", pf::Table{{"data", answer.getResponseTable()}, {"code", answer.getCode()}});
      }));
  // No answer will come for a request that was not sent, so its lock has to be released here.
  if (!sent) installingEquips_.erase(slot);
  return sent;
}

SendResult BagManager::requestUninstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item) {
  if (!partId || !item) return {false, kNoEquipText};
  print_manager("BagManager:requestUninstallEquip %lld %d %d", static_cast<long long>(uid), *partId, item->getId());
  const int slot = *partId;
  return send(makeRequest(REQUEST_BAG_UNISTALL_EQUIP,
                          {{"uid", uid}, {"equip", {{"partId", slot}, {"itemId", item->getId()}}}},
                          [this, slot](RequestBase& answer) {
                            // The slot is emptied only after the server agrees; until then the
                            // equipment still counts as worn.
                            if (answer.getCode() == kOk) uninstallEquipWithPartId(slot);
                            sendMsg("responseUninstallEquip",
                                    pf::Table{{"data", answer.getResponseTable()}, {"code", answer.getCode()}});
                          }));
}

// The merge changes no count here: the new totals come with the item push.
SendResult BagManager::requestMergeFragment(std::int64_t uid, int fragmentId, long long count, int mergeId,
                                            long long mergeCount) {
  if (fragmentId == 0 || mergeId == 0) return {false, kNoEquipText};
  print_manager("BagManager:requestMergeFragment %lld %d %lld %d %lld", static_cast<long long>(uid), fragmentId, count,
                mergeId, mergeCount);
  // A count of zero or below means the caller gave none, and the default is used. The message
  // repeats the merged count that was sent, not the raw argument.
  const long long fragments = count > 0 ? count : kDefaultFragmentCount;
  const long long merged = mergeCount > 0 ? mergeCount : kDefaultMergeCount;
  return send(makeRequest(
      REQUEST_BAG_MERGE_FRAGMENT,
      {{"uid", uid}, {"fragment", line(fragmentId, fragments)}, {"merge", line(mergeId, merged)}},
      [mergeId, merged](RequestBase& answer) {
        sendMsg("responseMergeFragment", pf::Table{{"data", answer.getResponseTable()},
                                                   {"code", answer.getCode()},
                                                   {"mergeId", mergeId},
                                                   {"mergeCount", merged}});
      }));
}

// A sold item leaves the remembered equipment, so that its leaving the bag is not told as expiry.
SendResult BagManager::requestSaleItem(std::int64_t uid, int itemId, long long count, long long price) {
  if (itemId == 0 || count == 0 || price == 0) return {false, kNoItemText};
  print_manager("BagManager:requestSaleItem %lld %d %lld %lld", static_cast<long long>(uid), itemId, count, price);
  return send(makeRequest(REQUEST_BAG_SALE_ITEM,
                          {{"uid", uid}, {"item", {{"id", itemId}, {"price", price}, {"num", count}}}},
                          [this, itemId, count, price](RequestBase& answer) {
                            if (answer.getCode() == kOk) removeOverItem(itemId);
                            sendMsg("responseSaleItem", pf::Table{{"data", answer.getResponseTable()},
                                                                  {"code", answer.getCode()},
                                                                  {"itemId", itemId},
                                                                  {"price", price},
                                                                  {"count", count}});
                          }));
}

SendResult BagManager::requestSaleTimeItem(std::int64_t uid, int itemId, long long count, long long price) {
  if (itemId == 0 || count == 0 || price == 0) return {false, kNoItemText};
  print_manager("BagManager:requestSaleTimeItem %lld %d %lld %lld", static_cast<long long>(uid), itemId, count, price);
  // This request carries the whole price, where requestSaleItem sends price and number apart: a
  // price of 30 for 7 gives a total of 210.
  const long long total = price * count;
  return send(makeRequest(REQUEST_BAG_SALE_TIME_ITEM, {{"uid", uid}, {"item", {{"id", itemId}, {"total", total}}}},
                          [this, itemId, total](RequestBase& answer) {
                            if (answer.getCode() == kOk) {
                              // A timed item can be sold while it is worn, so its slot is cleared
                              // too; otherwise the slot would go on naming an item the player no
                              // longer has. An item that is not worn skips this step.
                              if (const EquipDataPtr worn = getEquipWithItemId(itemId))
                                uninstallEquipWithPartId(worn->getPartId());
                              removeOverItem(itemId);
                            }
                            sendMsg("responseSaleTimeItem", pf::Table{{"data", answer.getResponseTable()},
                                                                      {"code", answer.getCode()},
                                                                      {"itemId", itemId},
                                                                      {"total", total}});
                          }));
}

SendResult BagManager::requestUseItem(std::int64_t uid, int itemId) {
  if (itemId == 0) return {false, kNoItemText};
  print_manager("BagManager:requestUseItem %lld %d", static_cast<long long>(uid), itemId);
  return send(makeRequest(REQUEST_BAG_USE_ITEM, {{"uid", uid}, {"id", itemId}}, [this, itemId](RequestBase& answer) {
    const pf::Table data = answer.getResponseTable();
    const AwardDataPtr award = AwardData::create(data);
    // The award is kept for this one package only, and only on success. It may be null when the
    // answer does not make an award record, so readers of newPlayerAward_ must check it.
    if (answer.getCode() == kOk && itemId == ItemId::kNewPlayerPackage) newPlayerAward_ = award;
    // The award record goes as the payload's object; the data holds the answer it was made from.
    sendMsg("responseUseItem",
            BusPayload{pf::Table{{"data", award ? data : pf::Table()}, {"code", answer.getCode()}, {"itemId", itemId}},
                       std::any(award)});
  }));
}

// The phone number never reaches a log line.
SendResult BagManager::requestExchangeHuafei(std::int64_t uid, const ItemDataPtr& row, const std::string& phone) {
  print_manager("BagManager:requestExchangeHuafei %lld %d ***", static_cast<long long>(uid), row ? row->getId() : -1);
  // The row is turned into a table now, and the handler keeps that copy. The message's data is
  // therefore the item asked for, not the server's answer, and is null when no row was given.
  const pf::Table item = row ? row->toTable() : pf::Table();
  return send(makeRequest(REQUEST_BAG_EXCHANGE_HUAFEI, {{"uid", uid}, {"id", row ? row->getId() : 0}, {"phone", phone}},
                          [item](RequestBase& answer) {
                            const pf::Table data = answer.getResponseTable();
                            // The errorMsg field is filled on success too, with the network text
                            // if the answer has no msg. Listeners must decide by code and not by
                            // whether a text is present.
                            sendMsg("responseExchangeHuafei",
                                    pf::Table{{"code", answer.getCode()}, {"data", item}, {"errorMsg", errorMsgOf(data)}});
                          }));
}

// The address is the player's own: the log line keeps it out.
SendResult BagManager::requestExchangeReal(std::int64_t uid, const ItemDataPtr& row, const std::string& phone,
                                           const std::string& name, const std::string& address) {
  print_manager("BagManager:requestExchangeReal %lld %d *** *** ***", static_cast<long long>(uid),
                row ? row->getId() : -1);
  const pf::Table item = row ? row->toTable() : pf::Table();
  const int itemId = row ? row->getId() : 0;
  // The handler holds its own copies of the three strings, since the parameters are references
  // that may be gone when the answer comes.
  return send(makeRequest(
      REQUEST_BAG_EXCHANGE_REAL,
      {{"uid", uid}, {"id", itemId}, {"phone", phone}, {"name", name}, {"address", address}},
      [item, itemId, phone, name, address](RequestBase& answer) {
        // The result is reported for failures as well as successes, and before the message goes
        // out; without an STManager this step is skipped.
        if (STManager* st = gVKSTMgr()) st->stLEExchangeRealResult(itemId, phone, name, address, answer.getCode());
        const pf::Table data = answer.getResponseTable();
        sendMsg("responseExchangeReal",
                pf::Table{{"code", answer.getCode()}, {"data", item}, {"errorMsg", errorMsgOf(data)}});
      }));
}

SendResult BagManager::requestItemConfig(std::int64_t uid) {
  // Every lookup of an unknown item asks: the refusals stay out of the log.
  if (requestingConfig_) return {false, kRequestingText};
  if (requestTimes_ >= kMaxItemConfigRequests) return {false, kTooManyText};
  print_manager("BagManager:requestItemConfig %lld", static_cast<long long>(uid));
  // The attempt is counted before anything can fail, so a missing version or a failed send uses
  // one up as well. Nothing in this method lowers the count, which puts a firm end to repeated
  // asking.
  ++requestTimes_;
  requestingConfig_ = true;
  const std::optional<int> ver = gMgr().getItemManager()->getItemConfigVer();
  // Without a version there is nothing to send and no handler will run, so the in-flight flag is
  // taken back before leaving.
  if (!ver) {
    requestingConfig_ = false;
    return {false, ""};
  }
  const SendResult sent =
      send(makeRequest(REQUEST_BAG_GET_CONFIG, {{"uid", uid}, {"ver", *ver}}, [this](RequestBase& answer) {
        requestingConfig_ = false;
        if (answer.getCode() == kOk) {
          gMgr().getItemManager()->updateItemConfig(TableReader::field(answer.getResponseTable(), "list"));
        }
        sendMsg("responseItemConfig", pf::Table{{"code", answer.getCode()}});
      }));
  if (!sent) requestingConfig_ = false;
  return sent;
}

SendResult BagManager::requestAddItems(std::int64_t uid, const Lines& lines) {
  if (lines.empty()) return {false, kBadArgumentText};
  // Works on a copy because the bean line is cut out below and the caller's list is const. Given
  // beans 100 and item 7 twice, the 100 is credited at once and the request carries only item 7
  // with count 2.
  Lines rest = lines;
  const auto bean = std::find_if(rest.begin(), rest.end(), [](const pf::Table& entry) {
    return TableReader::fieldOr(entry, "id", 0) == ItemId::kBean;
  });
  // Beans are kept by the user manager and not in the bag, so they are added there directly,
  // without waiting for the server and whatever becomes of the request for the rest.
  if (bean != rest.end()) {
    const long long count = TableReader::fieldOr(*bean, "count", 0LL);
    gMgr().getUserManager()->addBean(count);
    ScreenHost::get().addToast("增减 金豆:" + std::to_string(count), std::nullopt);
    rest.erase(bean);
  }
  // With only beans given, nothing is left to ask the server for. The method reports success and
  // posts kDidAddBean in place of responseAddItems.
  if (rest.empty()) {
    sendMsg("kDidAddBean");
    return {true, ""};
  }
  pf::Table items = pf::Table::array();
  for (const auto& entry : rest) items.push_back(entry);
  return send(makeRequest(REQUEST_BAG_ADD_ITEMS, {{"uid", uid}, {"items", items}}, [](RequestBase& answer) {
    sendMsg("responseAddItems", pf::Table{{"data", answer.getResponseTable()}, {"code", answer.getCode()}});
  }));
}

}  // namespace mj
