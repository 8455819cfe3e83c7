#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "services/models/item/ItemData.h"
#include "services/models/rank/RankPlayerData.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/RootLayerHost.h"

namespace mj {

// What the ranked pages of the leaderboard window (the ranked match's models, the arena's seasons)
// share: the description under their strip, and the dialogs their taps open on the running screen:
// the rules, a prize card beside its icon, a row's player card. Without a running screen each opens
// nothing.
struct RankPageParts {
  static constexpr float kDescLeft = 16;
  static constexpr float kUnderStrip = 10;

  // The running screen and its root layers; none while no screen runs.
  static ScreenContextPtr screen();
  static std::shared_ptr<RootLayerHost> rootLayers();

  // Added to the page at its top left, under a strip `stripHeight` high.
  static pf::LabelPtr addDesc(pf::Node& page, float stripHeight);
  // Closes by its button, the back key or a tap outside; a page without rules says so. `name` is the
  // dialog's name in the log.
  static void showRules(const std::string& name, const std::string& rule);
  // The item's card over the icon's place on screen, `note` at its bottom.
  static void showPrizeCard(const ItemData& item, const char* note, VKButton& icon);
  // From the player's full record once it is held, else from the row's short table. False when no
  // card opened (no screen): then the record is not worth asking for either.
  static bool showPlayerCard(RankPlayerData& player);
};

}  // namespace mj
