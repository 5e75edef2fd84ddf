#include "f897.t"
