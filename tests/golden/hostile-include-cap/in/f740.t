#include "f741.t"
