#include "f228.t"
