#include "f658.t"
