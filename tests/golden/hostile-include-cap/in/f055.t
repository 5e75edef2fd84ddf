#include "f056.t"
