#include "f118.t"
