#include "f160.t"
