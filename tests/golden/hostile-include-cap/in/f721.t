#include "f722.t"
