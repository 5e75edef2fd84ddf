#include "f613.t"
