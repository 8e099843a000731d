// One builder for each screen. Each is defined in the file of its name, in its subsystem's folder.
#pragma once

namespace ff::scene {

class Stage;

// ---- shell/

// ---- management/

// ---- cards/

// ---- backend/

// ---- services/

} // namespace ff::scene
