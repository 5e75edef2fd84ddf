#include "f701.t"
