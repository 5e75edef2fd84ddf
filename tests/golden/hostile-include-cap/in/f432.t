#include "f433.t"
