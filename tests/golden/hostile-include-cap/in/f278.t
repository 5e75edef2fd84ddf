#include "f279.t"
