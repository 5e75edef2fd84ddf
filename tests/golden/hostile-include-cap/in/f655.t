#include "f656.t"
