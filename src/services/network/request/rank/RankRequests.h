#pragma once

#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"

// The leaderboard, ranked-match and arena season board messages. Each class sends under its
// message constant unless the creator names another; answers are handed on as they are.
namespace mj {

// A ranked player's full record: uid.
class RequestRankGetPlayerDetail : public NamedRequest<REQUEST_RANK_GET_PLAYER_DETAIL> {
 public:
  using NamedRequest::NamedRequest;
};

// The current tournament: uid, channel, resVer.
class RequestRankmatchGetInfoConfig : public NamedRequest<REQUEST_RANKMATCH_GET_INFO_CONFIG> {
 public:
  using NamedRequest::NamedRequest;
};

// The player's registration: uid, id, channel, resVer.
class RequestRankmatchGetProfile : public NamedRequest<REQUEST_RANKMATCH_GET_PROFILE> {
 public:
  using NamedRequest::NamedRequest;
};

// The tournament's models: uid, id.
class RequestRankmatchGetModelListConfig : public NamedRequest<REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG> {
 public:
  using NamedRequest::NamedRequest;
};

// A model's rounds and total board: uid, id, modelId, config.
class RequestRankmatchGetRoundListConfig : public NamedRequest<REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG> {
 public:
  using NamedRequest::NamedRequest;
};

// A round's award tiers: uid, id, modelId, roundId, config.
class RequestRankmatchGetRankConfig : public NamedRequest<REQUEST_RANKMATCH_GET_RANK_CONFIG> {
 public:
  using NamedRequest::NamedRequest;
};

// A page of a round's places: uid, id, modelId, roundId, startRank, endRank.
class RequestRankmatchGetRankList : public NamedRequest<REQUEST_RANKMATCH_GET_RANK_LIST> {
 public:
  using NamedRequest::NamedRequest;
};

// Signs up for a round: uid, id, modelId, roundId.
class RequestRankmatchSignUp : public NamedRequest<REQUEST_RANKMATCH_SIGN_UP> {
 public:
  using NamedRequest::NamedRequest;
};

// A ranked-match player's full record: uid.
class RequestRankmatchGetPlayerDetail : public NamedRequest<REQUEST_RANKMATCH_GET_PLAYER_DETAIL> {
 public:
  using NamedRequest::NamedRequest;
};

// The arena season board's tab: uid.
class RequestRankarenaInfoConfig : public NamedRequest<REQUEST_RANKARENA_INFO_CONFIG> {
 public:
  using NamedRequest::NamedRequest;
};

// The previous, current and next seasons: uid.
class RequestRankarenaSeasonInfo : public NamedRequest<REQUEST_RANKARENA_SEASON_INFO> {
 public:
  using NamedRequest::NamedRequest;
};

// A season's award tiers: uid, seasonId.
class RequestRankarenaSeasonAwardList : public NamedRequest<REQUEST_RANKARENA_SEASON_AWARD_LIST> {
 public:
  using NamedRequest::NamedRequest;
};

// A page of a season's rows: uid, seasonId, startRank, endRank.
class RequestRankarenaSeasonPlayerList : public NamedRequest<REQUEST_RANKARENA_SEASON_PLAYER_LIST> {
 public:
  using NamedRequest::NamedRequest;
};

}  // namespace mj
