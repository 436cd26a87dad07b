#pragma once

// The game's engine: standard C++ only.
class TirsCroises {};
