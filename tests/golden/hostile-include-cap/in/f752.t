#include "f753.t"
