#include "f730.t"
