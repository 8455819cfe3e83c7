#pragma once

namespace testsupport {

// Wires what the test executable links as the client's start-up wires it: the whole client in the
// client's tests, the table layer's part in the table engine's. Every fixture's fresh world starts
// from it; a test replaces only what it must.
void composeClient();

}  // namespace testsupport
