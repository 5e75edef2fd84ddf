#include "f469.t"
