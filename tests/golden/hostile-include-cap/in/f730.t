#include "f731.t"
