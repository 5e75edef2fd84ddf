#include "f450.t"
