#include "f306.t"
