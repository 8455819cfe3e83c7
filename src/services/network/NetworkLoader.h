#pragma once

namespace mj {

// Network start-up, run once with the application's initialisation after the constant tables: reads
// the server settings, applies the locally stored hosts and creates the two channel singletons,
// which build the message sets. The result codes (NetCode) are compiled in.
void loadNetwork();

}  // namespace mj
