#include "f167.t"
