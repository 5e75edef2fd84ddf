#include "f081.t"
