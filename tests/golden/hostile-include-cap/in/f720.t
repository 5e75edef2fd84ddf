#include "f721.t"
