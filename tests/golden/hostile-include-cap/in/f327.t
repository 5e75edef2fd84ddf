#include "f328.t"
