#include "f216.t"
