#pragma once
#include <any>

#include "services/models/chat/ChatData.h"
#include "table/seat/SeatPrivateSettleData.h"
#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/Table.h"

// The private-room pushes: the room, its seats and watchers, settings, hand viewing, pause, chat,
// the card friends and the hall's player count. Records are handed on as they arrive unless a class
// says otherwise.
namespace mj {

// A watcher asks to see a player's hand.
class PublishApplyHandCard : public NamedPublish<ON_PRIVATE_APPLY_HAND_CARD> {
 public:
  using NamedPublish::NamedPublish;
};

// A player answered a request to see the hand.
class PublishDealApplyHandCard : public NamedPublish<ON_PRIVATE_DEAL_APPLY_HAND_CARD> {
 public:
  using NamedPublish::NamedPublish;
};

// An invited card friend answered the room invitation.
class PublishDealInviteEnterRoom : public NamedPublish<ON_PRIVATE_DEAL_INVITE_ENTER_ROOM> {
 public:
  using NamedPublish::NamedPublish;
};

// A player answered the host's new game settings.
class PublishDealSettingGameInfo : public NamedPublish<ON_PRIVATE_DEAL_SETTING_GAME> {
 public:
  using NamedPublish::NamedPublish;
};

// A player's desk position changed.
class PublishPlayerPosition : public NamedPublish<ON_PRIVATE_PLAYER_POSITION> {
 public:
  using NamedPublish::NamedPublish;
};

// A private-room chat push as its owner receives it: the record's other fields (the sender's
// `uid`) as they arrived, and the chat record decoded from its `content`.
struct PrivateChatPush {
  pf::Table record;
  ChatDataPtr content;
};

// A chat line at a private table: uid, content (JSON text). The model is a PrivateChatPush whose
// content is none when the text does not decode to a table; none without a record.
class PublishPrivateChat : public NamedPublish<ON_PRIVATE_CHAT> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// The room goes on with the next game.
class PublishPrivateContinueGame : public NamedPublish<ON_PRIVATE_CONTINUE_GAME> {
 public:
  using NamedPublish::NamedPublish;
};

// A player entered the room.
class PublishPrivateEnterRoom : public NamedPublish<ON_PRIVATE_ENTER_ROOM> {
 public:
  using NamedPublish::NamedPublish;
};

// A player left the room.
class PublishPrivateExitRoom : public NamedPublish<ON_PRIVATE_EXIT_ROOM> {
 public:
  using NamedPublish::NamedPublish;
};

// The series of games is over.
class PublishPrivateFinishTurn : public NamedPublish<ON_PRIVATE_FINISH_TURN> {
 public:
  using NamedPublish::NamedPublish;
};

// A host invites the player into the room.
class PublishPrivateInviteEnterRoom : public NamedPublish<ON_PRIVATE_INVITE_ENTER_ROOM> {
 public:
  using NamedPublish::NamedPublish;
};

// A player was put out of the room.
class PublishPrivateKickOut : public NamedPublish<ON_PRIVATE_KICK_OUT> {
 public:
  using NamedPublish::NamedPublish;
};

// A player was silenced or may speak again.
class PublishPrivateMakeSilence : public NamedPublish<ON_PRIVATE_MARK_SILENCE> {
 public:
  using NamedPublish::NamedPublish;
};

// The game was paused.
class PublishPrivatePauseGame : public NamedPublish<ON_PRIVATE_PAUSE_GAME> {
 public:
  using NamedPublish::NamedPublish;
};

// A player is ready.
class PublishPrivateReady : public NamedPublish<ON_PRIVATE_READY> {
 public:
  using NamedPublish::NamedPublish;
};

// The host set up the next series (one of two listeners of this push).
class PublishPrivateSettingGameInfo : public NamedPublish<ON_PRVIATE_SETTING_GAME_INFO> {
 public:
  using NamedPublish::NamedPublish;
};

// The settlement of a private-room round. The model is a SeatPrivateSettleDataPtr, none without a
// record.
class PublishPrivateSettle : public NamedPublish<ON_PRIVATE_SETTLE> {
 public:
  using NamedPublish::NamedPublish;
  std::any responseData2Model(const pf::Table& data) override;
};

// A game of the room starts.
class PublishPrivateStartGame : public NamedPublish<ON_PRIVATE_START_GAME> {
 public:
  using NamedPublish::NamedPublish;
};

// The host set up the next series (the other listener of this push).
class PublishSettingGameInfo : public NamedPublish<ON_PRVIATE_SETTING_GAME_INFO> {
 public:
  using NamedPublish::NamedPublish;
};

// A player asks to become a card friend.
class PublishApplyCardFriend : public NamedPublish<ON_PRIVATE_APPLY_CARD_FRIEND> {
 public:
  using NamedPublish::NamedPublish;
};

// A player answered a card-friend application.
class PublishDealApplyCardFriend : public NamedPublish<ON_PRIVATE_DEAL_APPLY_CARD_FRIEND> {
 public:
  using NamedPublish::NamedPublish;
};

// A card friend removed the player.
class PublishPrivateDelCardFriend : public NamedPublish<ON_PRIVATE_DEL_CARD_FRIEND> {
 public:
  using NamedPublish::NamedPublish;
};

// A card friend's state changed.
class PublishPrivatePlayerStatus : public NamedPublish<ON_PRIVATE_PLAYER_STATUS> {
 public:
  using NamedPublish::NamedPublish;
};

// The number of people in the own room changed.
class PublishPrivatePlayerNumber : public NamedPublish<ON_PRIVATE_PLAYER_NUMBER> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
