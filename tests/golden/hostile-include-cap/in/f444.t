#include "f445.t"
