#include "f758.t"
