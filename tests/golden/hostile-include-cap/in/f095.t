#include "f096.t"
