#include "f535.t"
