#include "f210.t"
