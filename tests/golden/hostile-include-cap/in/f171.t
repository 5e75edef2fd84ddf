#include "f172.t"
