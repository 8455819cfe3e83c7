#include "table/ai/AiKParamsManager.h"

#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

constexpr const char* kBoundsFile = "ai/pyden.json";

std::unique_ptr<AiKParamsManager>& instance() {
  static std::unique_ptr<AiKParamsManager> manager;
  return manager;
}

// The bounds' scalar fields with the constants they fill.
struct ScalarField {
  const char* name;
  double* target;
};

std::vector<ScalarField> scalarFields() {
  using M = AiKParamsManager;
  return {{"defaultK", &M::kDefaultK},
          {"minK", &M::kMinK},
          {"maxK", &M::kMaxK},
          {"minDeltaK", &M::kMinDeltaK},
          {"maxDeltaK", &M::kMaxDeltaK},
          {"defaultY", &M::kDefaultY},
          {"minY", &M::kMinY},
          {"maxY", &M::kMaxY},
          {"defaultZ", &M::kDefaultZ},
          {"minZ", &M::kMinZ},
          {"maxZ", &M::kMaxZ},
          {"defaultX", &M::kDefaultX},
          {"minX", &M::kMinX},
          {"maxX", &M::kMaxX},
          {"defaultX2", &M::kDefaultX2},
          {"minX2", &M::kMinX2},
          {"maxX2", &M::kMaxX2},
          {"maxOldGold", &M::kMaxOldGold},
          {"bokenMax", &M::kBrokenMax},
          {"downRoomMax", &M::kDownRoomMax},
          {"upRoomMin", &M::kUpRoomMin},
          {"chargeMinRmb", &M::kChargeMinRmb},
          {"chargeMaxRmb", &M::kChargeMaxRmb},
          {"chargeMinTimes", &M::kChargeMinTimes},
          {"chargeMaxTimes", &M::kChargeMaxTimes},
          {"chargeMinK", &M::kChargeMinK},
          {"chargeMaxK", &M::kChargeMaxK},
          {"qkMin", &M::kQkMin},
          {"qkMax", &M::kQkMax},
          {"noChargeQ", &M::kAkNoChargeQ},
          {"longNoChargeQ", &M::kAkLongNoChargeQ}};
}

}  // namespace

AiKParamsManager& AiKParamsManager::getInstance() {
  if (!instance()) {
    ensureConfig();
    instance().reset(new AiKParamsManager());
    if (!didFirstInit_) {
      didFirstInit_ = true;
      instance()->initGame();
    }
  }
  return *instance();
}

void AiKParamsManager::reset() {
  instance().reset();
  configured_ = false;
  didFirstInit_ = false;
}

// ---- bounds ----

bool AiKParamsManager::resetConfig(const pf::Table& bounds) {
  auto refuse = [](const std::string& field) {
    printInfo("AiKParamsManager error: the bounds lack a valid \"%s\"", field.c_str());
    return false;
  };
  if (!bounds.is_object()) return refuse("bounds");
  for (const ScalarField& field : scalarFields()) {
    if (!bounds.contains(field.name) || !bounds[field.name].is_number()) return refuse(field.name);
  }
  for (const char* map : {"qkDealIdWeight", "hallMap", "didChargeHallDelta", "notChargeHallDelta"}) {
    if (!bounds.contains(map) || !bounds[map].is_object()) return refuse(map);
  }
  for (const ScalarField& field : scalarFields()) *field.target = bounds[field.name].get<double>();
  kQkDealIdWeight = bounds["qkDealIdWeight"];
  kHallMap = bounds["hallMap"];
  kDidChargeHallDelta = bounds["didChargeHallDelta"];
  kNotChargeHallDelta = bounds["notChargeHallDelta"];
  configured_ = true;
  return true;
}

void AiKParamsManager::ensureConfig() {
  if (configured_) return;
  auto text = pf::FileUtils::getInstance().readFile(kBoundsFile);
  pf::Result<pf::Table> read = pf::readJson(text.value_or(""));
  if (!read || !resetConfig(read.value())) {
    printInfo("AiKParamsManager error: %s is missing or unreadable", kBoundsFile);
  }
  configured_ = true;
}

}  // namespace mj
