#include "f127.t"
