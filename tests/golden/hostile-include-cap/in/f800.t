#include "f801.t"
