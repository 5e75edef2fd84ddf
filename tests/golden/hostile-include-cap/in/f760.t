#include "f761.t"
