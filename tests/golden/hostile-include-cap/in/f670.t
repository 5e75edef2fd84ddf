#include "f671.t"
