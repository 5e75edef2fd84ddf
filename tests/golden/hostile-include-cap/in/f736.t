#include "f737.t"
