#include "f877.t"
