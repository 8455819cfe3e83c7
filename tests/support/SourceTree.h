#pragma once
#include <string>

namespace testsupport {

// The source tree, this build's client folder and its test output folder, which only the test and
// bench programs know. They are compiled into one file, so that every other test object is the same
// in every clone and the compiler cache serves them all.
const std::string& sourceDir();
// The folder of the built client, with its trailing "/".
const std::string& clientDir();
const std::string& testOutputRoot();

}  // namespace testsupport

#define MJ_SOURCE_DIR ::testsupport::sourceDir()
#define MJ_TEST_OUTPUT_DIR ::testsupport::testOutputRoot()
