#include "f641.t"
