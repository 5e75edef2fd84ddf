#include "f292.t"
