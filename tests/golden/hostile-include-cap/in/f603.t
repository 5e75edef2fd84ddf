#include "f604.t"
