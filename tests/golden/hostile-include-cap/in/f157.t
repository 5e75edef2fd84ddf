#include "f158.t"
