/*
 * Defines composeClient for the table tests as binding the table hosts alone.
 */
#include "support/ClientComposition.h"

#include "table/TableHosts.h"

namespace testsupport {

void composeClient() { mj::TableHosts::bind(); }

}  // namespace testsupport
