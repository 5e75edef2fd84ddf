#include "f555.t"
