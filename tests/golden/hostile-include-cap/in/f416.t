#include "f417.t"
