#include "f711.t"
