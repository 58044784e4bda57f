#pragma once

#include "base/vec3.h"
