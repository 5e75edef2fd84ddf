#include "f121.t"
