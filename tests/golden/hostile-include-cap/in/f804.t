#include "f805.t"
