#include "f869.t"
