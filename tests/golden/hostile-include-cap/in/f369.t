#include "f370.t"
