/*
 * Holds the one shared services object and supplies the clock and save path defaults.
 */
#include "app/AppServices.h"

#include <chrono>

#include "platform/files/FileUtils.h"

namespace mj {
namespace {
std::shared_ptr<AppServices>& instance() {
  static std::shared_ptr<AppServices> services;
  return services;
}
}  // namespace

double AppServices::getCurrentTime() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string AppServices::getUserDataSavePath() { return pf::FileUtils::getInstance().getWritablePath(); }

AppServices& appServices() {
  // Builds the default on first use, and again after a reset to none. Fetch the reference anew
  // after setAppServices(), which may release the old object.
  if (!instance()) instance() = std::make_shared<AppServices>();
  return *instance();
}

void setAppServices(std::shared_ptr<AppServices> services) { instance() = std::move(services); }

}  // namespace mj
