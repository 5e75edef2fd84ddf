#include "f540.t"
