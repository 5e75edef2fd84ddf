#include "f736.t"
