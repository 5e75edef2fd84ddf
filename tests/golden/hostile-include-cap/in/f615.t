#include "f616.t"
