#include "f921.t"
