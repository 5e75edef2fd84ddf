#include "f346.t"
