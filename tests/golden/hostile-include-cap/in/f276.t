#include "f277.t"
