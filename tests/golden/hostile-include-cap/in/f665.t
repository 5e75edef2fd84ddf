#include "f666.t"
