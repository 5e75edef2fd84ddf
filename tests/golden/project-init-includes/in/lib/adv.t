#include "more.t"
