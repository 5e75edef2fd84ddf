#include "f590.t"
