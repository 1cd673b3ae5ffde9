#pragma once

namespace zorvi {

// Software OpenGL keeps its textures on the heap, and memory fresh from the system costs more than filling it
// does. This asks for it in huge pages, and keeps what is freed for the next texture. It is only advice.
void prepareHeapForTextures();

}  // namespace zorvi
