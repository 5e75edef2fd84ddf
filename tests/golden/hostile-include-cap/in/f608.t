#include "f609.t"
