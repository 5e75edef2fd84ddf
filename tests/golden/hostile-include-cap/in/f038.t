#include "f039.t"
