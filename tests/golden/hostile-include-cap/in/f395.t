#include "f396.t"
