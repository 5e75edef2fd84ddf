#include "f830.t"
