#include "f225.t"
