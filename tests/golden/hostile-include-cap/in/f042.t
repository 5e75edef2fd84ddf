#include "f043.t"
