#include "f742.t"
