#pragma once

// Kept for tests written before the shared support folder.
#include "recordingfakes.h"
