#include "f027.t"
