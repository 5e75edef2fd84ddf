#include "f480.t"
