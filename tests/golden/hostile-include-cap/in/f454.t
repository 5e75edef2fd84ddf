#include "f455.t"
