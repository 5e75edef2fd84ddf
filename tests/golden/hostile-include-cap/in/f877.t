#include "f878.t"
