#include "f930.t"
