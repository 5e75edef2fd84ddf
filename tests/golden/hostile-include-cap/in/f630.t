#include "f631.t"
