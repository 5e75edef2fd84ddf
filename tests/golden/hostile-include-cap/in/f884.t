#include "f885.t"
