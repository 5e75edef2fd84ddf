#include "f117.t"
