#include "f567.t"
