#include "f428.t"
