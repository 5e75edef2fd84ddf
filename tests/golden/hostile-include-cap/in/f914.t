#include "f915.t"
