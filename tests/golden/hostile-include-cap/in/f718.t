#include "f719.t"
