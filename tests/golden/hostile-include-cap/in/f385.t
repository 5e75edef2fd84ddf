#include "f386.t"
