#include "app/AppManagers.h"

#include "app/ManagerRegistry.h"

namespace mj {

void registerManagerFactories(ManagerRegistry&) {}

}  // namespace mj
