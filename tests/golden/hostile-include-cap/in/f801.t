#include "f802.t"
