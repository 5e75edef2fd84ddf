#include "f655.t"
