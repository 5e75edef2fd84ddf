#include "f509.t"
