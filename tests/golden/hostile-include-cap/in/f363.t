#include "f364.t"
