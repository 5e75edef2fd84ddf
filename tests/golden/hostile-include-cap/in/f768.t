#include "f769.t"
