#include "f515.t"
