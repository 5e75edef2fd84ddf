#include "f592.t"
