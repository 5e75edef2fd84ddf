#include "f193.t"
