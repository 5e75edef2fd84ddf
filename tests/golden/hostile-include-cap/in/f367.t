#include "f368.t"
