#include "services/utils/GameSpeaker.h"

#include "services/configs/PlatformConfig.h"
#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/AudioManager.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

// The clip of a tile; variant 2 picks the second recording of the tiles that have two.
std::optional<std::string> cardClip(int cardId, int variant) {
  if (cardId >= WAN_1 && cardId <= WAN_9) return std::to_string(cardId - WAN_1 + 1) + "w";
  if (cardId >= SUO_1 && cardId <= SUO_9) {
    const std::string clip = std::to_string(cardId - SUO_1 + 1) + "tiao";
    return cardId == SUO_1 && variant == 2 ? clip + "2" : clip;
  }
  if (cardId >= TONG_1 && cardId <= TONG_9) return std::to_string(cardId - TONG_1 + 1) + "tong";
  switch (cardId) {
    case ZI_DONG: return "east";
    case ZI_NAN: return "south";
    case ZI_XI: return "west";
    case ZI_BEI: return variant == 2 ? "north2" : "north";
    case ZI_ZHONG: return "red";
    case ZI_FA: return variant == 2 ? "green2" : "green";
    case ZI_BAI: return "white";
    default: return std::nullopt;
  }
}

}  // namespace

void GameSpeaker::speak(const std::string& name) {
  const bool female = sex_ == kFemale;
  gAudioMgr().playEffect((female ? "voice/woman/w_" : "voice/man/m_") + name + "." + kAudioFileSuffix);
}

void GameSpeaker::speakCard(std::optional<int> gameType, int cardId) {
  // The draw comes first on every call, so the random source is consumed the same way for each tile.
  int variant = pf::random().next(1, 2);
  if (gameType == kGuiYangZhuoJiGame) variant = 2;
  if (const auto clip = cardClip(cardId, variant)) speak(*clip);
}

void GameSpeaker::speakCommon(std::optional<int> phraseId) {
  if (!phraseId) return;
  speak("common" + std::to_string(*phraseId));
}

}  // namespace mj
