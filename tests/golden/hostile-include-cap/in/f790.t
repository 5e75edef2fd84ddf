#include "f791.t"
