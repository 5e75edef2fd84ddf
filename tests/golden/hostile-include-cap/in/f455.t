#include "f456.t"
