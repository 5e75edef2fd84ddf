#include "f573.t"
