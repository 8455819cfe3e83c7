#include "support/ClientComposition.h"

#include <gtest/gtest.h>

#include "app/AppComposition.h"

namespace testsupport {

// A gap in the wiring fails every test that starts from it, as it stops a developer build.
void composeClient() {
  mj::AppComposition::wire();
  for (const std::string& fault : mj::AppComposition::findFaults()) ADD_FAILURE() << "wiring: " << fault;
}

}  // namespace testsupport
