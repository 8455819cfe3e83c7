#include "support/ClientComposition.h"

#include "app/AppComposition.h"

namespace testsupport {

void composeClient() { mj::AppComposition::wire(); }

}  // namespace testsupport
