#include "f226.t"
