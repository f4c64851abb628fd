#include "conversions.h"
#include <gtest/gtest.h>
