#include "f771.t"
