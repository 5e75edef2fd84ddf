#include "f220.t"
