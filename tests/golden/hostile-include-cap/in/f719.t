#include "f720.t"
