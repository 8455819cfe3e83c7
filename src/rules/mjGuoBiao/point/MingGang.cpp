#include "rules/mjGuoBiao/point/MingGang.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

MingGang::MingGang() : GuoBiaoPointDataBase(MINGGANG) {}

bool MingGang::matches(const GuoBiaoHandFacts& facts) const {
  return facts.gangs().size() - facts.anGangs().size() == 1;
}

}  // namespace mj
