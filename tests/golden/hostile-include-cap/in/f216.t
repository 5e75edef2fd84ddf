#include "f217.t"
