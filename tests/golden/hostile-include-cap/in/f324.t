#include "f325.t"
