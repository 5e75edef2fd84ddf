#include "f414.t"
