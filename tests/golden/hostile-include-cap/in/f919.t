#include "f920.t"
