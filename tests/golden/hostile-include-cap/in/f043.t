#include "f044.t"
