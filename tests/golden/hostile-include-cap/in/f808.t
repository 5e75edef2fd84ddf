#include "f809.t"
