#include "f151.t"
