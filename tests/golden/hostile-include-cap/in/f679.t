#include "f680.t"
