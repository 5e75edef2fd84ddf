#include "f917.t"
