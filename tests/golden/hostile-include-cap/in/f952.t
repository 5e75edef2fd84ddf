#include "f953.t"
