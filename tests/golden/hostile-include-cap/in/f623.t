#include "f624.t"
