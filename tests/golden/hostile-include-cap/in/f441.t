#include "f442.t"
