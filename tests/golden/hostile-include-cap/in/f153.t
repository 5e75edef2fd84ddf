#include "f154.t"
