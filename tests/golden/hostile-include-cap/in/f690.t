#include "f691.t"
