#include "f401.t"
