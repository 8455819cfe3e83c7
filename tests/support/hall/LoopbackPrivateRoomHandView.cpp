// Hand views and voice clips of the loopback private-room service. A grant of the onlooker's open
// request of this game is told to him by the answer push alone (his table holds every seat's tiles
// and shows the granted one face up); clips are relayed as bytes with their sender and length,
// never with a path.
#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/network/NetCode.h"
#include "services/configs/ItemIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {
namespace {

constexpr int kWatch = 5;
constexpr int kOk = 200;

int field(const pf::Table& request, const char* key) { return pf::TableReader::fieldOr(request, key, 0); }

}  // namespace

void LoopbackPrivateRoomService::initHandViewAndVoice() {
  on(mj::REQUSET_PRIVATE_SPEECH, &LoopbackPrivateRoomService::privateSpeech);
}

int LoopbackPrivateRoomService::applyHandCard(int onlooker, int seated) {
  return field(applyHandCardRequest(onlooker, {{"touid", seated}}), "code");
}

int LoopbackPrivateRoomService::answerHandCard(int seated, int onlooker, bool confirm) {
  return field(dealApplyHandCard(seated, {{"touid", onlooker}, {"confirm", confirm}}), "code");
}

int LoopbackPrivateRoomService::speak(int uid, int seconds, const std::string& content) {
  return field(privateSpeech(uid, {{"time", seconds}, {"content", content}}), "code");
}

std::map<int, int> LoopbackPrivateRoomService::pendingHandViewsOf(int host) const {
  std::map<int, int> pending;
  const auto it = handViewRequests_.find(host);
  if (it == handViewRequests_.end()) return pending;
  for (const auto& [onlooker, request] : it->second) pending[onlooker] = request.seated;
  return pending;
}

// Only an onlooker asks, and only a seated player can be asked.
pf::Table LoopbackPrivateRoomService::applyHandCardRequest(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  const int seated = field(request, "touid");
  const Member* asker = room ? memberOf(*room, sender) : nullptr;
  const Member* asked = room ? memberOf(*room, seated) : nullptr;
  if (!asker || asker->position != kWatch || !asked || asked->position == kWatch) {
    return code(mj::NetCode::PRIVATE::ROOM_STATUS_ERROR);
  }
  handViewRequests_[room->host][sender] = {seated, room->gameId, room->roundId};
  pushToPlayer(seated, mj::ON_PRIVATE_APPLY_HAND_CARD,
               {{"fromuid", sender}, {"roomuid", room->host}, {"touid", seated}, {"rejectlist", room->rejects[sender]}});
  return code(kOk);
}

// The answer counts only from the seated player the onlooker asked, in the game he asked in.
pf::Table LoopbackPrivateRoomService::dealApplyHandCard(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  const int onlooker = field(request, "touid");
  auto& requests = handViewRequests_[room->host];
  const auto open = requests.find(onlooker);
  if (open == requests.end() || open->second.seated != sender || open->second.gameId != room->gameId ||
      open->second.roundId != room->roundId) {
    return code(mj::NetCode::PRIVATE::ROOM_STATUS_ERROR);
  }
  requests.erase(open);
  const bool confirm = pf::TableReader::fieldOr(request, "confirm", false);
  bool lackHeart = false;
  if (confirm) {
    Player& viewer = player(onlooker);
    lackHeart = viewer.heart < kHeartOnlook;
    if (!lackHeart) {
      viewer.heart -= kHeartOnlook;
      room->onlook[onlooker] = sender;
      balanceChanged(onlooker, mj::ItemId::kHeart, viewer.heart, -kHeartOnlook);
    }
  } else {
    room->rejects[onlooker].push_back(sender);
  }
  pushToPlayer(onlooker, mj::ON_PRIVATE_DEAL_APPLY_HAND_CARD,
               {{"fromuid", sender}, {"touid", onlooker}, {"confirm", confirm}, {"lackHeart", lackHeart}});
  return code(kOk);
}

// A silenced member's clip and an oversized one are refused.
pf::Table LoopbackPrivateRoomService::privateSpeech(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  const Member* speaker = room ? memberOf(*room, sender) : nullptr;
  if (!speaker) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  if (speaker->silence) return code(kNotHost);
  const std::string content = pf::TableReader::fieldOr(request, "content", "");
  if (content.empty() || content.size() > kMaxClipBytes) return code(mj::NetCode::PRIVATE::ROOM_STATUS_ERROR);
  const pf::Table clip = {{"uid", sender}, {"time", field(request, "time")}, {"content", content}};
  for (const Member& member : room->members) {
    if (member.uid != sender) pushToPlayer(member.uid, mj::ON_PRIVATE_SPEECH, clip);
  }
  return code(kOk);
}

}  // namespace testsupport
