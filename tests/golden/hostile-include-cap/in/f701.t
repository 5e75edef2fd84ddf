#include "f702.t"
