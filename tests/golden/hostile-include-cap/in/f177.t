#include "f178.t"
