#include "f142.t"
