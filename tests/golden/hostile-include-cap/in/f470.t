#include "f471.t"
