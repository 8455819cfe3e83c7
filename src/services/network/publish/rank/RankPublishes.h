#pragma once

#include "services/network/NamedPublish.h"
#include "services/network/ProtoConfig.h"

// The pushes of the ranked match and the arena season board; records are handed on as they come.
namespace mj {

// The player's ranked-match registration changed: the profile's fields at top level.
class PublishRankmatchProfileUpdate : public NamedPublish<ON_RANKMATCH_PROFILE_UPDATE> {
 public:
  using NamedPublish::NamedPublish;
};

// The player's own rank in an arena season changed: seasonId, rank, value.
class PublishRankarenaSeasonSelfRankChange : public NamedPublish<ON_RANKARENA_SEASON_SELF_RANK_CHANGE> {
 public:
  using NamedPublish::NamedPublish;
};

}  // namespace mj
