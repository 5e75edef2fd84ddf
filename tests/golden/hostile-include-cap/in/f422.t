#include "f423.t"
