#pragma once
#include <any>
#include <optional>
#include <vector>

#include "services/models/private/CardFriendData.h"
#include "services/models/private/PrivateHeartConfig.h"
#include "services/models/private/PrivatePlayerData.h"
#include "services/models/private/PrivateRoundNumberConfig.h"
#include "services/models/private/PrivateSelfRoomInfo.h"
#include "services/models/private/PrivateSettingData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The private-room messages. A room is addressed by its host: "host" below is the host's uid. Each
// class sends under its message constant unless the creator names another message; answers are
// handed on as they are unless a class says otherwise.
namespace mj {

// The card-friend list answer: the friends as records (absent when the answer has none) and the
// most card friends allowed, as the answer holds it.
struct CardFriendListAnswer {
  std::optional<std::vector<CardFriendDataPtr>> cardFriendList;
  pf::Table maxCardFriend;
};

// The enter-room answer: the answer record as it came, and the room's players as records when its
// `playerList` held at least one entry (they are then taken out of the record's room).
struct PrivateEnterRoomAnswer {
  pf::Table answer;
  std::optional<std::vector<PrivatePlayerDataPtr>> playerList;
};

// The private-room configuration: the heart rules (none when the answer has none) and the round
// options in the answer's order.
struct PrivateConfigAnswer {
  PrivateHeartConfigPtr heart;
  std::vector<PrivateRoundNumberConfigPtr> roundNumber;
};

// Asks another player to become a card friend: fromuid, touid, content, type.
class RequestApplyCardFriend : public NamedRequest<REQUEST_PRIVATE_APPLY_CARD_FRIEND> {
 public:
  using NamedRequest::NamedRequest;
};

// Invites a card friend into the room: fromuid, touid (the card friend), position.
class RequestCardFriendEnterRoom : public NamedRequest<REQUEST_PRIVATE_INVITE_ENTER_ROOM> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the card friends: uid. The answer is a CardFriendListAnswer.
class RequestCardFriendList : public NamedRequest<REQUEST_CARD_FRIEND_LIST> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override;
};

// Answers a room invitation: fromuid, touid (the inviting host), confirm.
class RequestDealInviteEnterRoom : public NamedRequest<REQUEST_PRIVATE_DEAL_INVITE_ENTER_ROOM> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the default room settings: uid. The answer is a PrivateSettingDataPtr.
class RequestDefaultSettingInfo : public NamedRequest<REQUEST_PRIVATE_GET_DEFAULT_SETTING_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerRecord<PrivateSettingData>(answer); }
};

// Removes a card friend: fromuid, touid.
class RequestDelCardFriend : public NamedRequest<REQUEST_PRIVATE_DEL_CARD_FRIEND> {
 public:
  using NamedRequest::NamedRequest;
};

// Enters a room: fromuid, touid (host), type, position. The answer is a PrivateEnterRoomAnswer, or
// nothing when it has no `room`.
class RequestEnterRoom : public NamedRequest<REQUEST_PRIVATE_ENTER_ROOM> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override;
};

// Asks for the game records: uid.
class RequestGameRecord : public NamedRequest<REQUEST_PRIVATE_GAME_RECORD> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for one game's rounds: uid (host), gameId, roundId.
class RequestGameRecordDetail : public NamedRequest<REQUEST_PRIVATE_RECORD_DETAIL> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the heart count and its refill: uid.
class RequestHeartInfo : public NamedRequest<REQUEST_PRIVATE_HEART_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks to see a player's hand: fromuid, touid, roomuid (host).
class RequestPrivateApplyHandCard : public NamedRequest<REQUEST_PRIVATE_APPLY_HAND_CARD> {
 public:
  using NamedRequest::NamedRequest;
};

// A chat line at the private table: uid, content (the chat record as JSON text).
class RequestPrivateChat : public NamedRequest<REQUSET_PRIVATE_CHAT> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the private-room configuration, first at every room entry: uid. The answer is a
// PrivateConfigAnswer; an answer without a `roundNumber` list gives no round options.
class RequestPrivateConfig : public NamedRequest<REQUEST_PRIVATE_CONFIG> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override;
};

// Goes on with the next game: uid. It is sent as the table's ready message.
class RequestPrivateContinueGame : public NamedRequest<REQUSET_READY> {
 public:
  using NamedRequest::NamedRequest;
};

// Answers a request to see the hand: fromuid, touid, roomuid (host), confirm.
class RequestPrivateDealApplyHandCard : public NamedRequest<REQUEST_PRIVATE_DEAL_APPLY_HAND_CARD> {
 public:
  using NamedRequest::NamedRequest;
};

// Answers an invitation to a seat: fromuid, touid, confirm.
class RequestPrivateDealInvitePlayerSeat : public NamedRequest<REQUEST_PRIVATE_DEAL_INVITE_PLAYER_SEAT> {
 public:
  using NamedRequest::NamedRequest;
};

// Answers the host's new settings: fromuid, touid (host), confirm.
class RequestPrivateDealSettingGame : public NamedRequest<REQUEST_PRIVATE_DEAL_SETTING_GAME> {
 public:
  using NamedRequest::NamedRequest;
};

// Leaves the room: fromuid, touid (host).
class RequestPrivateExitRoom : public NamedRequest<REQUEST_PRIVATE_EXIT_ROOM> {
 public:
  using NamedRequest::NamedRequest;
};

// Ends the series of games: uid.
class RequestPrivateFinishTurn : public NamedRequest<REQUEST_PRIVATE_FINISH_TURN> {
 public:
  using NamedRequest::NamedRequest;
};

// Asks for the heart information under the older message; nothing sends it.
class RequestPrivateHeartInfo : public NamedRequest<REQUSET_PRIVATE_HEART_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Silences a player or lets them speak: touid, silence.
class RequestPrivateMarkSilence : public NamedRequest<REQUEST_PRIVATE_MAKE_SILENCE> {
 public:
  using NamedRequest::NamedRequest;
};

// Pauses the game: fromuid, touid (host).
class RequestPrivatePauseGame : public NamedRequest<REQUEST_PRIVATE_PAUSE_GAME> {
 public:
  using NamedRequest::NamedRequest;
};

// Pays back the gold owed from earlier games: uid.
class RequestPrivatePayback : public NamedRequest<REQUSET_PRIVATE_PAYBACK> {
 public:
  using NamedRequest::NamedRequest;
};

// Gets ready in the room: uid.
class RequestPrivateReady : public NamedRequest<REQUSET_PRIVATE_READY> {
 public:
  using NamedRequest::NamedRequest;
};

// Looks a room up by its number: rid. The model is written to the log before it goes out.
class RequestPrivateSearchRoom : public NamedRequest<REQUSET_PRIVATE_SEARCH_ROOM> {
 public:
  using NamedRequest::NamedRequest;
  pf::Table model2RequestData(const pf::Table& model) const override;
};

// Asks for the own room: uid. The answer is a PrivateSelfRoomInfoPtr.
class RequestPrivateSelfRoomInfo : public NamedRequest<REQUEST_PRIVATE_SELF_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerRecord<PrivateSelfRoomInfo>(answer); }
};

// Moves a player to a desk position: roomuid (host), touid, position.
class RequestPrivateSetPlayerPosition : public NamedRequest<REQUEST_PRIVATE_SET_PLAYER_POSITION> {
 public:
  using NamedRequest::NamedRequest;
};

// Sets up the next series: uid, roundNum, payType, autopay, roomId.
class RequestPrivateSettingGameInfo : public NamedRequest<REQUEST_PRIVATE_SETTING_GAME_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// Changes the room's settings: uid, applyFriendAuth, enterRoomAuth, roundNum, payType, autopay, roomId.
class RequestPrivateSettingRoom : public NamedRequest<REQUEST_PRIVATE_SETTING_ROOM> {
 public:
  using NamedRequest::NamedRequest;
};

// A voice message at the private table: uid, time, content.
class RequestPrivateSpeech : public NamedRequest<REQUSET_PRIVATE_SPEECH> {
 public:
  using NamedRequest::NamedRequest;
};

// Answers a card-friend application: fromuid, touid, applyFriend, enterRoom.
class ResquestDealApplyCardFriend : public NamedRequest<REQUEST_PRIVATE_DEAL_APPLY_CARD_FRIEND> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
