#include "f351.t"
