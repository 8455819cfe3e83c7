/*
 * Asks the server for chest progress and awards, and turns each answer into stored state and an
 * event. A request method only reports whether sending worked; the result arrives later in onInfo
 * or onAward. State changes only on an OK code, while the event goes out for failures too and
 * carries the code.
 */
#include "services/models/treasure/TreasureManager.h"

#include "services/TableEngineHost.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/AwardData.h"
#include "services/network/HttpClient.h"
#include "services/network/NetCode.h"
#include "services/network/request/activity/ActivityRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

void TreasureManager::init() {
  ManagerBase::init();
  // Undoes an earlier setMaxProgress; the known progress is not touched here.
  maxProgress_ = kMaxProgress;
}

TreasureManager::RequestResult TreasureManager::requestTreasureInfo(std::optional<int> uid) {
  if (!uid) return {false, kBadParameters};
  // The callback holds a bare pointer to this manager, which therefore has to outlive the pending
  // request.
  auto request = std::make_shared<RequestTreasureInfo>(pf::Table{{"uid", *uid}},
                                                       [this](RequestBase& answer) { onInfo(answer); });
  const SendResult sent = gHttpClient().sendGameServer(request);
  return {sent.ok, sent.message};
}

TreasureManager::RequestResult TreasureManager::requestTreasureAward(std::optional<int> uid, std::optional<int> hall,
                                                                     std::optional<int> room) {
  // One missing value is enough to stop the claim before a request is built.
  if (!uid || !hall || !room) return {false, kBadParameters};
  auto request = std::make_shared<RequestTreasureAward>(pf::Table{{"uid", *uid}, {"hall", *hall}, {"room", *room}},
                                                        [this](RequestBase& answer) { onAward(answer); });
  const SendResult sent = gHttpClient().sendGameServer(request);
  return {sent.ok, sent.message};
}

void TreasureManager::onInfo(RequestBase& answer) {
  // The request hands on the bare progress value (a table), nothing when the answer has none.
  const auto* value = std::any_cast<pf::Table>(&answer.getResponseModel());
  const pf::Table progress = value ? *value : pf::Table();
  if (answer.getCode() == NetCode::OK) {
    // An OK answer without a number resets the progress to unknown rather than 0; a failed answer
    // keeps the last value.
    progress_ = progress.is_number() ? std::optional<int>(progress.get<int>()) : std::nullopt;
  }
  sendMsg(kInfoEvent, pf::Table{{"data", progress}, {"code", answer.getCode()}});
}

void TreasureManager::onAward(RequestBase& answer) {
  const auto* built = std::any_cast<AwardDataPtr>(&answer.getResponseModel());
  const AwardDataPtr award = built ? *built : nullptr;
  if (answer.getCode() == NetCode::OK) {
    std::int64_t gold = 0;
    if (award) {
      for (const pf::Table& line : pf::TableReader::asList(award->getItems())) {
        if (pf::TableReader::fieldOr(line, "id", 0) == ItemId::kGold) gold = pf::TableReader::fieldOr(line, "count", std::int64_t{0});
      }
    }
    // The table shows the new amount at once; the profile follows with the server's next update.
    if (const auto uid = pf::TableReader::fieldAs<int>(VKData(), kUid); uid && gold != 0) {
      TableEngineHost::get().addSeatGold(*uid, gold);
    }
    // The chest starts over even when the award has no gold or could not be read.
    progress_ = 0;
  }
  sendMsg(kAwardEvent, pf::Table{{"data", award ? award->toTable() : pf::Table()}, {"code", answer.getCode()}});
}

}  // namespace mj
