// The block engine of the scanner, where the build has SSE2.
#ifndef PALDRUNE_DRIVER_BLOCKSCAN_H
#define PALDRUNE_DRIVER_BLOCKSCAN_H

#include "driver/scanner.h"

namespace paldrune {

// A block engine scan by `rules`, which must be one of the readings' rule
// objects; nullptr for any other rules.
std::unique_ptr<Scan> openblockscan(const Rules& rules, Looking looking, LineReader& reader, ScanEvents& to);

}  // namespace paldrune

#endif
