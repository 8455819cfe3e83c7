#include "services/utils/AppMiddleManagerOperations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/native/JniSignature.h"

namespace mj {
namespace {

// Each row names its operation once, and its Java signature takes exactly the values the row
// names, each once, in the Java order.
TEST(AppMiddleOperationsTest, EveryRowAgreesWithItsJavaSignature) {
  std::set<std::string_view> names;
  for (const pf::NativeOperation& operation : kAppMiddleOperations) {
    SCOPED_TRACE(std::string(operation.name));
    EXPECT_TRUE(names.insert(operation.name).second) << "described twice";
    const std::vector<pf::NativeOperation::Argument> args = operation.arguments();
    const std::vector<std::size_t> positions = operation.javaPositions();
    EXPECT_EQ(std::set<std::size_t>(positions.begin(), positions.end()).size(), args.size())
        << "the Java order names every argument once";
    if (operation.javaSignature.empty()) continue;
    EXPECT_EQ(pf::JniSignature::argumentTypes(operation.javaSignature).size(), positions.size());
  }
  // Every operation of the bridge but the six that no platform sends to its native layer
  // (the three install checks, the handler registration, the platform code and the audio suffix).
  EXPECT_EQ(names.size(), 68u);
}

}  // namespace
}  // namespace mj
