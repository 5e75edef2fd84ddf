#include "f434.t"
