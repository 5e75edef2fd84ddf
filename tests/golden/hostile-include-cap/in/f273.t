#include "f274.t"
