#include "f355.t"
