#include "f757.t"
