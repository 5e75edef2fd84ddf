#include "f138.t"
