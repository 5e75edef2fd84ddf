#include "f541.t"
